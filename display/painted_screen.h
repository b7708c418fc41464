#pragma once

#include <memory>
#include <optional>

#include "display/paint_setting.h"
#include "display/ref_ch_info.h"
#include "display/screen_painter.h"

/// What one paint of the live screen was made from. Painting again from equal inputs shows the same pixels, so a paint
/// that the clock asks for can be left out while the record still matches.
class PaintedScreen {
public:
    PaintedScreen(const PAINT_SETTING& setting, const ScreenContent& content);

    /// True when `content`, made for `setting` now, would paint what this record did.
    bool Matches(const PAINT_SETTING& setting, const ScreenContent& content) const;

private:
    PAINT_SETTING m_setting;
    /// The trigger objects are shared by every copy of the settings, so what they held is kept apart.
    QList<QByteArray> m_triggers;
    // Weak, so that a record keeps no pictures alive; an expired one matches nothing.
    std::weak_ptr<const ScreenPictures> m_pictures;
    std::weak_ptr<const PersistPictures> m_persistence;
    ScreenContent m_content;
};

/// Whether two settings draw the same screen, given that their trigger objects hold the same.
bool DrawsSame(const PAINT_SETTING& a, const PAINT_SETTING& b);
/// The stored form of each trigger object of `panel`, empty for a missing one.
QList<QByteArray> TriggerBytes(const CtrlPanelParam& panel);
