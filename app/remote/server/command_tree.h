#pragma once

#include <optional>
#include <span>
#include <vector>

#include <QRegularExpression>
#include <QStringList>

/// The function index of a header that matches nothing, and of a keyword that only leads to others.
constexpr uint kNoCommand = 0;
constexpr uint kBranchNode = 1;

/// One keyword. A tree is a list of these in which each is followed at once by its children.
struct OvVISACommandNode {
    /// Both names are regular expressions, which may be found anywhere in a header part.
    static constexpr quint32 kPattern = 0x40000000;
    static constexpr quint32 kNoTemplate = 0x20000000;

    int level = 0;
    const char* name = "";
    const char* shortName = nullptr;
    quint32 flags = 0;
    quint32 orFlags = 0;  ///< Handed to the executor, or-ed over the matched path.
    uint fnpIndex = kBranchNode;
};

struct ParsedCommand {
    QStringList header;     ///< Upper-cased; at least one part, which may be empty.
    QStringList arguments;  ///< As typed, without their quotes.
};

/// Splits `CH1:NAME "a b"` at the colons of its header and at the blanks outside quotes.
ParsedCommand parseCommand(const QString& text);

struct CommandMatch {
    uint fnpIndex = kNoCommand;
    uint flags = 0;
    QStringList numbered;  ///< The header parts that matched patterns, such as "CH2".
};

/// A keyword as the manager dialog offers it.
struct CommandTemplate {
    QString label;    ///< Indented by its level: "    BWLIMIT".
    QString command;  ///< The whole path: "CHx:BWLIMIT".
};

/// The keywords that the server knows, with their patterns compiled.
class CommandTree {
public:
    CommandTree() = default;
    /// The rows' texts must outlive the tree.
    explicit CommandTree(std::span<const OvVISACommandNode> nodes);

    /// At each level the first row that fits wins.
    CommandMatch matchCommand(const QStringList& header) const;
    std::vector<CommandTemplate> Templates() const;

private:
    struct Row {
        bool Matches(const QString& part) const;

        OvVISACommandNode node;
        std::vector<QRegularExpression> patterns;
    };

    std::vector<Row> m_rows;
};
