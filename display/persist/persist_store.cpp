#include "display/persist/persist_store.h"

#include <chrono>

const PersistDrawOCL* PersistStore::Device() {
    if (!m_device.valid()) {
        m_device = std::async(std::launch::async, &PersistDrawOCL::Create);
    }
    return m_device.wait_for(std::chrono::seconds(0)) == std::future_status::ready ? m_device.get().get() : nullptr;
}

void PersistStore::AddFrame(const std::vector<Trace>& traces, int persistenceMs, bool startAfresh) {
    const std::lock_guard history(m_historyMutex);
    if (m_loaded) {
        return;
    }
    PersistPictures pictures = startAfresh || m_buffers.empty() ? PersistPictures() : *Pictures();
    if (startAfresh) {
        std::erase_if(m_buffers, [&](const auto& entry) {
            return std::ranges::find(traces, entry.first, &Trace::key) == traces.end();
        });
    }
    const int64_t nowMs = std::chrono::steady_clock::now().time_since_epoch() / std::chrono::milliseconds(1);
    for (const Trace& trace : traces) {
        PersistBuffer& buffer = m_buffers[trace.key];
        if (startAfresh) {
            buffer.Clear();
        }
        pictures[trace.key] = buffer.AddFrame(trace.shape, trace.color, persistenceMs, nowMs, Device());
    }
    Publish(std::move(pictures));
}

void PersistStore::Publish(PersistPictures pictures) {
    auto published = std::make_shared<const PersistPictures>(std::move(pictures));
    const std::lock_guard lock(m_pictureMutex);
    m_pictures.swap(published);
}

void PersistStore::Reset(PersistPictures pictures) {
    m_buffers.clear();
    m_loaded = !pictures.empty();
    Publish(std::move(pictures));
}

void PersistStore::Release() {
    const std::lock_guard history(m_historyMutex);
    if (!m_loaded) {
        Reset({});
    }
}

void PersistStore::Clear() {
    ShowLoaded({});
}

std::shared_ptr<const PersistPictures> PersistStore::Pictures() const {
    const std::lock_guard lock(m_pictureMutex);
    return m_pictures;
}

void PersistStore::ShowLoaded(PersistPictures pictures) {
    const std::lock_guard history(m_historyMutex);
    Reset(std::move(pictures));
}

void PersistStore::EndLoaded() {
    m_loaded = false;
}
