#include "app/validation/results/result_cells.h"

#include <QCoreApplication>

#include "common/text/markup_text.h"

namespace {

bool Reads(const QString& cell, const char* word) {
    return cell.compare(QLatin1String(word), Qt::CaseInsensitive) == 0 ||
           cell.compare(QCoreApplication::translate("MainWindow", word), Qt::CaseInsensitive) == 0;
}

int NumberLength(const QString& text) {
    const auto partOfNumber = [](QChar c) { return c.isDigit() || QLatin1String("+-.Ee").contains(c); };
    return static_cast<int>(std::ranges::find_if_not(text, partOfNumber) - text.begin());
}

}  // namespace

Verdict VerdictOf(const QString& cell) {
    if (Reads(cell, QT_TRANSLATE_NOOP("MainWindow", "Pass"))) {
        return Verdict::Pass;
    }
    return Reads(cell, QT_TRANSLATE_NOOP("MainWindow", "Fail")) ? Verdict::Fail : Verdict::None;
}

QString CellText(const QAbstractItemModel& model, int row, int column) {
    return model.index(row, column).data().toString();
}

QStringList HeaderTexts(const QAbstractItemModel& model) {
    QStringList headers;
    for (int column = 0; column < model.columnCount(); ++column) {
        headers.append(model.headerData(column, Qt::Horizontal).toString());
    }
    return headers;
}

int FindColumnByHeader(const QAbstractItemModel* model, const QString& header) {
    const QStringList headers = model ? HeaderTexts(*model) : QStringList();
    for (int column = 0; column < headers.size(); ++column) {
        if (headers[column].compare(header, Qt::CaseInsensitive) == 0) {
            return column;
        }
    }
    return -1;
}

std::unique_ptr<QStandardItemModel> CopyModelAsPlainText(const QAbstractItemModel& source) {
    auto copy = std::make_unique<QStandardItemModel>(source.rowCount(), source.columnCount());
    copy->setHorizontalHeaderLabels(HeaderTexts(source));
    for (int row = 0; row < source.rowCount(); ++row) {
        for (int column = 0; column < source.columnCount(); ++column) {
            copy->setItem(row, column, new QStandardItem(HtmlSymbolToPlainText(CellText(source, row, column))));
        }
    }
    return copy;
}

PlainTextView::PlainTextView(const QAbstractItemModel& source) {
    // Only read through.
    setSourceModel(const_cast<QAbstractItemModel*>(&source));
}

QVariant PlainTextView::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole && role != Qt::EditRole) {
        return QIdentityProxyModel::data(index, role);
    }
    return index.isValid() ? QVariant(HtmlSymbolToPlainText(QIdentityProxyModel::data(index).toString())) : QVariant();
}

double ParseLeadingNumber(const QString& text, bool* ok) {
    const QString trimmed = text.trimmed();
    return trimmed.leftRef(NumberLength(trimmed)).toDouble(ok);
}

QString SplitUnitText(const QString& text) {
    const QString trimmed = text.trimmed();
    return trimmed.mid(NumberLength(trimmed));
}

double ParseUnitScale(const QString& unit) {
    constexpr std::pair<char16_t, double> kPrefixes[] = {
        {u'T', 1e12}, {u'G', 1e9},       {u'M', 1e6},       {u'K', 1e3},  {u'k', 1e3},   {u'm', 1e-3},
        {u'u', 1e-6}, {u'\u00B5', 1e-6}, {u'\u03BC', 1e-6}, {u'n', 1e-9}, {u'p', 1e-12},
    };
    const QString text = unit.trimmed();
    if (const QString base = text.mid(1); base == "Hz" || base == "V" || base == "s") {
        for (const auto& [prefix, scale] : kPrefixes) {
            if (text.front() == prefix) {
                return scale;
            }
        }
    }
    return 1;
}

std::optional<double> ParseQuantity(const QString& text) {
    bool ok = false;
    const double number = ParseLeadingNumber(text, &ok);
    return ok ? std::optional(number * ParseUnitScale(SplitUnitText(text))) : std::nullopt;
}
