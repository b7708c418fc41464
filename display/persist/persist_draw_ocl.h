#pragma once

#include "display/persist/hit_plane.h"

/// Persistence on an OpenCL device: the planes stay in its memory, two numbers a column go up and the picture comes
/// back. It gives the same pictures as the host. The renderer and its planes are used by one thread at a time.
class PersistDrawOCL {
public:
    /// On the first GPU, else on the first CPU device. It compiles the kernels, which may take seconds. Null, with a
    /// warning in the log, when that cannot be done.
    static std::unique_ptr<PersistDrawOCL> Create();

    /// Null when the device has no room for it.
    std::unique_ptr<HitPlane> MakePlane(QSize size) const;

    struct Device;
    explicit PersistDrawOCL(std::shared_ptr<const Device> device) : m_device(std::move(device)) {}

private:
    std::shared_ptr<const Device> m_device;
};
