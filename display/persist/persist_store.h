#pragma once

#include <future>
#include <mutex>

#include "display/persist/persist_buffer.h"
#include "display/persist/persist_draw_ocl.h"
#include "display/persist/persist_pictures.h"

/// The persistence of a whole screen. Any thread may call it; reading the pictures never waits for a merge.
class PersistStore {
public:
    struct Trace {
        PersistKey key;
        QColor color;
        TraceShape shape;
    };

    /// Adds one frame. A channel without a trace keeps its picture, unless `startAfresh` forgets all history first.
    /// Does nothing while loaded pictures are shown.
    void AddFrame(const std::vector<Trace>& traces, int persistenceMs, bool startAfresh);

    /// Persistence is off: frees the history. Loaded pictures stay.
    void Release();
    /// Forgets history and pictures, loaded ones too.
    void Clear();

    /// Never null.
    std::shared_ptr<const PersistPictures> Pictures() const;

    /// Shows `pictures` until Clear, or until the first frame after EndLoaded.
    void ShowLoaded(PersistPictures pictures);
    void EndLoaded();

private:
    /// Starts the set-up in the background at the first call, and is null until that has succeeded.
    const PersistDrawOCL* Device();
    /// Needs the history mutex.
    void Reset(PersistPictures pictures);
    void Publish(PersistPictures pictures);

    std::mutex m_historyMutex;
    std::shared_future<std::unique_ptr<PersistDrawOCL>> m_device;
    std::map<PersistKey, PersistBuffer> m_buffers;
    std::atomic<bool> m_loaded = false;

    mutable std::mutex m_pictureMutex;
    std::shared_ptr<const PersistPictures> m_pictures = std::make_shared<PersistPictures>();
};
