#pragma once

#include <QMenu>
#include <QPushButton>

#include "app/trigger/logic/la_pattern.h"

/// Shows a logic channel's number and its condition.
class LaTrigButton : public QPushButton {
public:
    using QPushButton::QPushButton;

    LaCondition Condition() const { return m_condition; }
    void SetCondition(LaCondition condition);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    LaCondition m_condition = LaCondition::Any;
};

/// A button for each logic channel, eight a row from the right, whose menu chooses its condition. At most one channel
/// has an edge.
class LaChannelTrigger : public QWidget {
    Q_OBJECT

public:
    LaChannelTrigger(int count, int firstChannel, QWidget* parent);

    void ClearAll();
    void ClearEdges();
    /// Writes this selector's channels into a pattern of the block; the one that starts at channel 0 clears the others
    /// first. With `skipFirstFour` the fifth button is the first channel.
    void GetPattern(int pattern, ProtocolTrigBlock& block, bool skipFirstFour = false) const;
    void SetPattern(int pattern, const ProtocolTrigBlock& block, bool skipFirstFour = false);

signals:
    /// An edge was chosen, so other selectors have to clear theirs.
    void sig_SelEdgeTrig();

private:
    void BuildStateMenu();
    void on_TrigSelected(LaCondition condition);

    const int m_firstChannel;
    QList<LaTrigButton*> m_buttons;
    QMenu m_menu{this};
    LaTrigButton* m_current = nullptr;  ///< whose menu is open
};
