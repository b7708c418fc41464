#pragma once

#include <optional>

#include <QByteArray>

/// Hands bytes to another module through a named, machine-wide memory object that only this user can open.
namespace platform {

/// Creates the object `name`, exactly as large as `bytes`. False when the name is taken or memory is short.
bool PublishSharedMemory(const QByteArray& name, const QByteArray& bytes);

/// Returns the object's bytes and removes it; nothing when there is no such object of this user.
std::optional<QByteArray> TakeSharedMemory(const QByteArray& name);

void RemoveSharedMemory(const QByteArray& name);

}  // namespace platform
