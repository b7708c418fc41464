#include "app/remote/server/command_tree.h"

#include <algorithm>

namespace {

constexpr QChar kQuote('"');
constexpr QChar kBlank(' ');
constexpr int kIndentPerLevel = 4;

QString WithoutEnds(const QString& token) {
    return token.mid(1, std::max(token.size() - 2, 0));
}

QStringList SplitArguments(const QString& text) {
    QStringList arguments;
    int start = 0;
    bool inQuotes = false;
    bool quoted = false;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == kQuote) {
            inQuotes = !inQuotes;
            quoted = true;
        } else if (text[i] == kBlank && !inQuotes) {
            if (const QString token = text.mid(start, i - start); !token.isEmpty()) {
                arguments.append(quoted ? WithoutEnds(token) : token);
            }
            start = i + 1;
            quoted = false;
        }
    }
    if (const QString last = text.mid(start); !last.isEmpty()) {
        arguments.append(last.startsWith(kQuote) && last.endsWith(kQuote) ? WithoutEnds(last) : last);
    }
    return arguments;
}

}  // namespace

ParsedCommand parseCommand(const QString& text) {
    const int blank = text.indexOf(kBlank);
    return {text.left(blank).toUpper().split(':'), blank < 0 ? QStringList() : SplitArguments(text.mid(blank + 1))};
}

CommandTree::CommandTree(std::span<const OvVISACommandNode> nodes) {
    for (const OvVISACommandNode& node : nodes) {
        Row& row = m_rows.emplace_back(Row{node, {}});
        for (const char* name : {node.name, node.shortName}) {
            if (name && (node.flags & OvVISACommandNode::kPattern)) {
                row.patterns.emplace_back(QLatin1String(name));
            }
        }
    }
}

bool CommandTree::Row::Matches(const QString& part) const {
    if (!patterns.empty()) {
        return std::ranges::any_of(patterns, [&](const QRegularExpression& pattern) { return part.contains(pattern); });
    }
    const auto is = [&](const char* name) {
        return name && part.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
    };
    return is(node.name) || is(node.shortName);
}

CommandMatch CommandTree::matchCommand(const QStringList& header) const {
    CommandMatch match;
    int level = 0;
    for (const Row& row : m_rows) {
        if (row.node.level < level || level >= header.size()) {
            break;
        }
        if (row.node.level > level || !row.Matches(header[level])) {
            continue;
        }
        if (!row.patterns.empty()) {
            match.numbered.append(header[level]);
        }
        match.flags |= row.node.orFlags;
        if (++level == header.size()) {
            match.fnpIndex = row.node.fnpIndex;
        }
    }
    return match;
}

std::vector<CommandTemplate> CommandTree::Templates() const {
    std::vector<CommandTemplate> templates;
    QStringList path;
    for (const Row& row : m_rows) {
        if (row.node.flags & OvVISACommandNode::kNoTemplate) {
            continue;
        }
        QString text = QString::fromLatin1(row.node.name).replace(QLatin1String("\\d+"), QLatin1String("x"));
        if (row.node.fnpIndex == kBranchNode) {
            text += ':';
        }
        path = path.mid(0, row.node.level) << text;
        templates.push_back({QString(row.node.level * kIndentPerLevel, kBlank) + text, path.join(QString())});
    }
    return templates;
}
