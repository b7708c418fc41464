#include "plugins/svi3/decoder/protocol_report.h"

#include <chrono>
#include <thread>

#include "plugins/svi3/decoder/report_rows.h"

namespace svi3 {
namespace {

constexpr std::chrono::milliseconds kLivePollInterval(1);

/// Set in the kinds of most events after which an SVT transfer need not go on.
constexpr uint32_t kSvtClosingKindBits = 0x00700000;

/// Holds back the events of one line while a packet of the other is being written.
class Interleaver {
public:
    explicit Interleaver(ReportRows& rows) : m_rows(rows) {}

    void Add(Svi3Event event) {
        const EventKind* kind = FindKind(event.code);
        if (!kind || kind->role == Role::Idle)
            return;
        if (kind->line == kSvd)
            AddSvd(event, kind->role);
        else
            AddSvt(event, kind->role);
    }

    void Finish() {
        m_rows.EndSvtRow();
        WriteSvdBacklog();
        m_rows.EndSvtRow();
        WriteSvtBacklog();
        m_rows.WritePendingNotes();
    }

private:
    void AddSvd(Svi3Event event, Role role) {
        if (m_svtBusy)
            return m_svdBacklog.push_back(event);
        m_rows.WriteSvdRow(event);
        if (role == Role::Start) {
            m_svdBusy = true;
        } else if (role == Role::End) {
            m_svdBusy = false;
            if (!m_svtBacklog.empty())
                m_svtBusy = (m_svtBacklog.back().code & kSvtClosingKindBits) == 0;
            WriteSvtBacklog();
        }
    }

    void AddSvt(Svi3Event event, Role role) {
        const bool beginsPacket = KindOf(event.code) == SVI3_SVT_PKT_TYPS;
        if (beginsPacket && !m_svdBusy && !m_svdBacklog.empty()) {
            // A burst can be long, so a waiting command gets its turn between two packets. The burst waits in turn
            // only for a command that has not ended yet.
            m_rows.EndSvtRow();
            m_svdBusy = FindKind(m_svdBacklog.back().code)->role != Role::End;
            WriteSvdBacklog();
            m_svtBusy = false;
        }
        if (m_svdBusy)
            return m_svtBacklog.push_back(event);
        m_rows.WriteSvtRow(event);
        if (beginsPacket || role == Role::Start) {
            m_svtBusy = true;
        } else if (role == Role::End) {
            m_svtBusy = false;
            WriteSvdBacklog();
        }
    }

    void WriteSvdBacklog() {
        for (const Svi3Event& event : m_svdBacklog)
            m_rows.WriteSvdRow(event);
        m_svdBacklog.clear();
    }

    void WriteSvtBacklog() {
        for (const Svi3Event& event : m_svtBacklog)
            m_rows.WriteSvtRow(event);
        m_svtBacklog.clear();
    }

    ReportRows& m_rows;
    bool m_svdBusy = false;
    bool m_svtBusy = false;
    std::vector<Svi3Event> m_svdBacklog;
    std::vector<Svi3Event> m_svtBacklog;
};

}  // namespace

void BuildReport(const _PLUGINCFG& context, const kit::DecodeOutput& output, kit::ReportWriter& writer) {
    const kit::ItemList& events = output.detail;
    const bool live = context.liveUserData && context.stopFlag && events.positions.IsExternal();
    ReportRows rows(context, writer);
    Interleaver interleaver(rows);
    for (int64_t index = 0; !kit::StopRequested(context);) {
        if (index < events.Count()) {
            interleaver.Add({events.positions.At(index), events.codes.At(index)});
            ++index;
        } else if (live) {
            std::this_thread::sleep_for(kLivePollInterval);
        } else {
            break;
        }
    }
    interleaver.Finish();
}

}  // namespace svi3
