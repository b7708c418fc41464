#pragma once

#include <QSplitter>
#include <QStandardItemModel>

#include "app/subwindow/screen_widget.h"

class QTableView;

/// The first spectrum. The wheel zooms about the pointer; a drag moves the frequency range and the level.
class SpectrumView : public ScreenWidget {
    Q_OBJECT

public:
    SpectrumView(const ViewContext& context, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QRect DrawingRegion() const;

    QPoint m_pressed;
    _OneFFTSettings m_atPress;
};

/// The spectrum's report: its view, and beside it the table of its peaks when the peak search is on.
class SpectrumPage : public QSplitter {
    Q_OBJECT

public:
    SpectrumPage(const ViewContext& context, QWidget* parent);

    SpectrumView* View() const { return m_view; }
    QTableView* Table() const { return m_table; }
    /// Lists the peaks, highest first. `sampleRate` is that of the samples that were transformed.
    void ShowPeaks(const _OneFFTSettings& settings, const WAVE_CAL_DATA& result, double sampleRate);

private:
    QStandardItemModel m_peaks;
    SpectrumView* m_view;
    QTableView* m_table;
};
