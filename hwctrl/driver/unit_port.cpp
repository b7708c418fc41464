#include "hwctrl/driver/unit_port.h"

#include <cstring>
#include <vector>

namespace {

constexpr qint64 kPieceBytes = 4 << 20;

// A control block travels in the same packet as the registers, behind a marker and a filler.
constexpr int kControlMarkerWord = 52;
constexpr quint32 kControlMarker = 0x17629496;
constexpr int kControlBlockByte = 364;
constexpr quint32 kFiller = 0xFFFFFFFF;
constexpr int kMaxPacketWords = 0xFFFF;

}  // namespace

void UnitPort::Release() {
    if (m_usb) {
        m_usb->Disconnect(m_index);
        m_usb = nullptr;
    }
}

bool UnitPort::SendRegisterImage(const RegisterImage& image) {
    const QByteArray& block = image.controlBlock;
    const int wordCount = block.isEmpty() ? RegisterImage::kWordCount : (kControlBlockByte + block.size()) / 4 + 1;
    if (!m_usb || wordCount > kMaxPacketWords) {
        return false;
    }
    std::vector<quint32> words(wordCount, kFiller);
    std::ranges::copy(image.words, words.begin());
    if (!block.isEmpty()) {
        words[kControlMarkerWord] = kControlMarker;
        words[kControlMarkerWord + 1] = 1;
        std::memcpy(&words[kControlBlockByte / 4], block.constData(), block.size());
    }
    return m_usb->WriteRegs(m_index, words);
}

std::optional<StatusBlock> UnitPort::ReadStatus() {
    StatusBlock status;
    if (!m_usb || !m_usb->ReadBlock(m_index, ReadKind::Status, std::as_writable_bytes(std::span(status.words)))) {
        return std::nullopt;
    }
    return status;
}

bool UnitPort::ReadSamples(std::span<uint8_t> target, FetchProgress* progress) {
    const qint64 size = std::ssize(target);
    if (!RequestSamples(size)) {
        return false;
    }
    const qint64 pieces = (size + kPieceBytes - 1) / kPieceBytes;
    for (qint64 done = 0; done < size; done += kPieceBytes) {
        if (progress) {
            *progress += 1.0 / pieces;
        }
        if (!ReadPiece(target.subspan(done, std::min(kPieceBytes, size - done)))) {
            return false;
        }
    }
    return true;
}

bool UnitPort::DropSamples(qint64 bytes) {
    SampleBuffer scratch = SampleBuffer::Allocate(std::min(bytes, kPieceBytes));
    bool read = !scratch.IsNull() && RequestSamples(bytes);
    for (; read && bytes > 0; bytes -= kPieceBytes) {
        read = ReadPiece(scratch.MutableBytes().first(std::min(bytes, kPieceBytes)));
    }
    return read;
}

bool UnitPort::RequestSamples(qint64 bytes) {
    return m_usb && bytes > 0 && m_usb->RequestRead(m_index, ReadKind::Samples, static_cast<quint32>(bytes / 4));
}

bool UnitPort::ReadPiece(std::span<uint8_t> piece) {
    return m_usb->ReadData(m_index, std::as_writable_bytes(piece)) == std::ssize(piece);
}
