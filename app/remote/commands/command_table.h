#pragma once

#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

#include "app/remote/server/command_tree.h"
#include "app/remote/server/remote_reply.h"

struct RemoteRequest {
    /// Without their quotes, and a number's unit joined to it; as many as the command's row allows.
    QStringList arguments;
    QStringList numbered;  ///< The header's numbered keywords, upper-cased: "CH2", "POSITION1?".
    /// Where a handler that returns RemoteReply::Later() answers, once; empty where the request has to be answered at
    /// once.
    std::function<void(const RemoteReply&)> answerLater = {};
};

/// Runs on the GUI thread. It may run an event loop: no other command starts meanwhile.
using RemoteHandler = std::function<RemoteReply(const RemoteRequest&)>;
/// Names the error when the program's state refuses a command.
using RemoteGate = std::function<std::optional<RemoteError>()>;

/// The words that a command takes after its header, counted once a number's unit that stands as a word of its own has
/// been joined to it: "5 ms" is read as "5ms". Fewer than `least` or more than `most` give RemoteError::BadArgument
/// before the handler runs, so a word that a handler would not read never lets a setting pass as done.
struct RemoteArity {
    static constexpr int kAny = std::numeric_limits<int>::max();

    int least = 0;
    int most = 0;
    /// Paths, labels and names are taken as typed: "5 V" there is two words.
    bool texts = false;

    constexpr RemoteArity(int exactly = 0) : least(exactly), most(exactly) {}
    static constexpr RemoteArity Between(int least, int most) { return {least, most, false}; }
    static constexpr RemoteArity AtLeast(int least) { return {least, kAny, false}; }
    static constexpr RemoteArity Any() { return AtLeast(0); }
    static constexpr RemoteArity Texts(int least, int most) { return {least, most, true}; }

private:
    constexpr RemoteArity(int least, int most, bool texts) : least(least), most(most), texts(texts) {}
};

/// A row of the command table, or with `children` a whole family:
///
///     Branch("ACQUIRE", nullptr, {
///         {"AVERAGE", "AVER", 1501, setAverage, 1},
///         {"AVERAGE?", "AVER?", 1502, queryAverage},
///     })
///
/// A request passes the gates on its path from the top down, then the count of its arguments, and reaches the handler.
/// A bare count is the exact number of arguments.
struct RemoteCommand {
    const char* keyword;    ///< A literal. With `\d+` in it, it is the pattern of a numbered keyword.
    const char* shortForm;  ///< Or null.
    uint id;
    RemoteHandler handler;
    RemoteArity arguments = {};
    RemoteGate gate = {};
    std::vector<RemoteCommand> children = {};
};

RemoteCommand Branch(const char* keyword, const char* shortForm, std::vector<RemoteCommand> children,
                     RemoteGate gate = {});

/// A handler that always gives the same reply.
RemoteHandler Always(const RemoteReply& reply);

/// Every command of the program: the one source of the matcher's tree, the dialog's templates and the handlers.
class CommandTable {
public:
    /// Adds a top-level command or family. They are kept in the order of their ids.
    void Add(const RemoteCommand& command);

    std::vector<OvVISACommandNode> Nodes() const;
    RemoteReply Run(uint id, const RemoteRequest& request) const;

private:
    struct Entry {
        std::vector<RemoteGate> gates;
        RemoteArity arguments;
        RemoteHandler handler;
    };

    void Flatten(const RemoteCommand& command, int level, std::vector<RemoteGate> gates,
                 std::vector<OvVISACommandNode>& nodes);

    std::multimap<uint, std::vector<OvVISACommandNode>> m_families;  ///< By their first id.
    std::unordered_map<uint, Entry> m_entries;
};
