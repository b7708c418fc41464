#pragma once

#include <QWidget>

class CtrlPanelParam;
class LaneTable;
class OsqAnalysis;
class QPushButton;

/// The "Decode" tab: the bus decodes, of analog channels or of logic inputs.
class DecodePage : public QWidget {
    Q_OBJECT

public:
    /// Edits `param` in place. The two permissions are for adding decodes.
    DecodePage(CtrlPanelParam& param, OsqAnalysis* analysis, bool digitalAllowed, bool analogAllowed);

private:
    QPushButton* MakeAddButton(const QString& name, const QString& text, const QStringList& protocols, bool analog);
    void AddDecode(const QString& protocol, bool analog);
    void EditDecode(int row);
    void RefreshDecodeTable();

    CtrlPanelParam& m_param;
    OsqAnalysis* m_analysis;
    LaneTable* m_table;
};
