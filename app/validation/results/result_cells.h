#pragma once

#include <memory>
#include <optional>

#include <QIdentityProxyModel>
#include <QStandardItemModel>

// Reading the cells of result tables, which hold texts only.

/// What a result cell says. The numbers are those of EVRowValue.
enum class Verdict : qint32 { None = -1, Fail = 0, Pass = 1 };

/// "Pass" and "Fail" in any case, also translated.
Verdict VerdictOf(const QString& cell);

QString CellText(const QAbstractItemModel& model, int row, int column);
QStringList HeaderTexts(const QAbstractItemModel& model);
/// Ignores case; -1 without a model or such a column.
int FindColumnByHeader(const QAbstractItemModel* model, const QString& header);
/// The headers, and the cells through HtmlSymbolToPlainText.
std::unique_ptr<QStandardItemModel> CopyModelAsPlainText(const QAbstractItemModel& source);

/// Shows a table as CopyModelAsPlainText copies it, without a copy: a detail table of a long run has millions of
/// cells.
class PlainTextView : public QIdentityProxyModel {
public:
    explicit PlainTextView(const QAbstractItemModel& source);
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};

/// 12.5 of "12.5 mV"; 0 when the text starts with no number.
double ParseLeadingNumber(const QString& text, bool* ok = nullptr);
/// " mV" of "12.5 mV".
QString SplitUnitText(const QString& text);
/// 0.001 of "mV". 1 unless the text is one prefix and "Hz", "V" or "s".
double ParseUnitScale(const QString& unit);
/// 0.0125 of "12.5 mV".
std::optional<double> ParseQuantity(const QString& text);
