#pragma once

#include <mutex>

#include "display/display_callbacks.h"
#include "display/render/screen_pictures.h"

/// The draw pass, and what it leaves for painting. Any thread may call any member; passes take turns.
class LiveScreen {
public:
    /// Draws the host's current frame, and tells the host when it has.
    void DrawPass(const DisplayCallbacks& host);

    /// Never null.
    std::shared_ptr<const ScreenPictures> Pictures() const;
    CtrlPanelParam DrawnSettings() const;
    void ClearPictures();

    PersistStore& Persistence() { return m_persistence; }

private:
    bool Draw(const DisplayCallbacks& host);
    void Publish(ScreenPictures pictures);

    /// Taken before the host's locks.
    std::mutex m_passMutex;
    PersistStore m_persistence;

    /// Taken last and only briefly.
    mutable std::mutex m_mutex;
    std::shared_ptr<const ScreenPictures> m_pictures = std::make_shared<ScreenPictures>();
    CtrlPanelParam m_drawnSettings;
    std::shared_ptr<const TrigParam> m_drawnTrigger;  ///< the copy that `m_drawnSettings` may point at
};
