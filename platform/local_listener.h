#pragma once

#include <QString>

namespace platform {

/// A listening local-socket descriptor at `path`, with the longest queue of waiting connections that the system
/// allows, so that a burst of clients finds room while the program is busy; -1 when it cannot be made. Only the user
/// can connect. Something already at `path` is replaced, as a server that has died leaves its name behind.
/// The descriptor is non-blocking and not inherited by child processes. `node` tells the socket's name apart from
/// one that another server puts there later.
int ListenLocal(const QString& path, quint64& node);

/// Removes the name that ListenLocal made, unless something else has taken it since.
void RemoveLocalName(const QString& path, quint64 node);

/// The next connection that waits at `listener`, or -1 when none does. The descriptor is non-blocking.
int AcceptLocal(int listener);

/// A listening TCP descriptor bound to exactly `address` and `port`, with the same long queue; -1 when it cannot be
/// made. `address` is a numeric IPv4 or IPv6 address.
int ListenTcp(const QString& address, quint16 port);

/// Whether the peer of a connected stream socket has closed or reset its end, whatever it sent before that is still
/// unread: the system knows this before the socket's owner has read the end.
bool PeerHasClosed(int descriptor);

/// Whether bytes have come on a connected stream socket that its owner has not yet read from the system.
bool HasUnreadBytes(int descriptor);

}  // namespace platform
