#include "app/remote/commands/command_table.h"

#include <string_view>

#include "app/remote/commands/remote_values.h"

namespace {

uint FirstId(const RemoteCommand& command) {
    return command.children.empty() ? command.id : FirstId(command.children.front());
}

}  // namespace

RemoteCommand Branch(const char* keyword, const char* shortForm, std::vector<RemoteCommand> children, RemoteGate gate) {
    return {keyword, shortForm, kBranchNode, {}, 0, std::move(gate), std::move(children)};
}

RemoteHandler Always(const RemoteReply& reply) {
    return [reply](const RemoteRequest&) { return reply; };
}

void CommandTable::Add(const RemoteCommand& command) {
    Flatten(command, 0, {}, m_families.insert({FirstId(command), {}})->second);
}

void CommandTable::Flatten(const RemoteCommand& command, int level, std::vector<RemoteGate> gates,
                           std::vector<OvVISACommandNode>& nodes) {
    const bool numbered = std::string_view(command.keyword).find("\\d+") != std::string_view::npos;
    nodes.push_back(
        {level, command.keyword, command.shortForm, numbered ? OvVISACommandNode::kPattern : 0, 0, command.id});
    if (command.gate) {
        gates.push_back(command.gate);
    }
    if (command.handler) {
        m_entries[command.id] = {gates, command.arguments, command.handler};
    }
    for (const RemoteCommand& child : command.children) {
        Flatten(child, level + 1, gates, nodes);
    }
}

std::vector<OvVISACommandNode> CommandTable::Nodes() const {
    std::vector<OvVISACommandNode> nodes;
    for (const auto& [firstId, family] : m_families) {
        nodes.insert(nodes.end(), family.begin(), family.end());
    }
    return nodes;
}

RemoteReply CommandTable::Run(uint id, const RemoteRequest& request) const {
    const auto found = m_entries.find(id);
    if (found == m_entries.end()) {
        return id == kNoCommand    ? RemoteError::UnknownCommand
               : id == kBranchNode ? RemoteError::NotACommand
                                   : RemoteError::CannotExecute;
    }
    const Entry& entry = found->second;
    for (const RemoteGate& gate : entry.gates) {
        if (const std::optional<RemoteError> refusal = gate()) {
            return *refusal;
        }
    }
    RemoteRequest read = request;
    if (!entry.arguments.texts) {
        read.arguments = JoinUnits(request.arguments);
    }
    const qsizetype count = read.arguments.size();
    if (count < entry.arguments.least || count > entry.arguments.most) {
        return RemoteError::BadArgument;
    }
    return entry.handler(read);
}
