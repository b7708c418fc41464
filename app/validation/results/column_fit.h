#pragma once

#include <QHeaderView>

class QTableView;

/// A header whose titles wrap onto more lines in a narrow column, rather than make it as wide as their one line.
class WrappingHeader : public QHeaderView {
public:
    explicit WrappingHeader(QWidget* parent);

    /// As wide as the longest word of the title.
    int NarrowestWidth(int section) const;
    /// The title in lines that fit `width`, word by word.
    QStringList WrappedTitle(int section, int width) const;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int section) const override;
    QSize sectionSizeFromContents(int section) const override;

private:
    QString TitleOf(int section) const;
    int Padding() const;
};

/// Fits every column of `table` into the width of its view, each as wide as its widest text among the first rows and
/// the longest word of its title, which wraps. When the texts do not fit side by side on one line, they wrap at their
/// blanks, onto as few lines as the width allows, and every row is as tall as that; the widest give way first. The
/// table keeps its columns fitted as its view changes width or font; call this again once it holds other rows.
/// `table` gets a `WrappingHeader`.
void FitColumnsToView(QTableView& table);
/// Makes room in the columns of `table`, fitted by `FitColumnsToView`, for rows added from `firstRow` on, such as those
/// of a later acquisition, where their texts would be cut; as many of their rows are measured as of the first ones.
void FitColumnsToRows(QTableView& table, int firstRow);

/// The widths, from the left, that fit columns that would be `whole` wide and can narrow to `narrowest` into `room`:
/// the widest narrow first, down to a width that they all share, and no column below its narrowest.
std::vector<int> SharedWidths(const std::vector<int>& whole, const std::vector<int>& narrowest, int room);
