#include "app/remote/commands/file_commands.h"

#include <QFileInfo>

#include "app/remote/commands/command_families.h"
#include "app/remote/commands/panel_handlers.h"
#include "common/io/safe_file.h"

namespace {

constexpr RemoteWord<FileType> kFormats[] = {
    {"LYV", FileType::Waveform},  {"OSQ", FileType::Waveform}, {"TXT", FileType::Text}, {"CSV", FileType::Csv},
    {"MATLAB", FileType::Matlab}, {"WORD", FileType::Odt},     {"ODT", FileType::Odt},  {"PDF", FileType::Pdf},
    {"BMP", FileType::Bmp},       {"PNG", FileType::Png},      {"JPG", FileType::Jpg},
};

enum class PictureKey { None, Channel, Width, Height, Scale, Offset };

constexpr RemoteWord<PictureKey> kPictureKeys[] = {{"-CH", PictureKey::Channel},
                                                   {"-WIDTH", PictureKey::Width},
                                                   {"-HEIGHT", PictureKey::Height},
                                                   {"-VDIV", PictureKey::Scale},
                                                   {"-VOFS", PictureKey::Offset}};

bool ReadPictureValue(PictureKey key, const QString& text, int channelCount, REMOTE_EXPORT_OPTIONS& options) {
    const int number = RemoteParseInteger(text).value_or(0);
    switch (key) {
    case PictureKey::Channel:
        options.channels.append(std::max(number, 0) - 1);
        return number >= 1 && number <= channelCount;
    case PictureKey::Width:
    case PictureKey::Height:
        (key == PictureKey::Width ? options.width : options.height) = number;
        return number >= 1 && number <= kMaxRemotePixels;
    case PictureKey::Scale: options.scales.append(number); return number >= 1;
    case PictureKey::Offset:
        options.offsets.append(RemoteParseReal(text).value_or(0));
        return RemoteParseReal(text).has_value();
    default: return false;
    }
}

bool ReadPictureOptions(const QStringList& words, int channelCount, RemoteExportRequest& request) {
    PictureKey key = PictureKey::None;
    for (const QString& word : words) {
        if (IsWord(word, "WAVEFORMONLY")) {
            request.waveformOnly = true;
        } else if (const std::optional<PictureKey> next = RemoteCodeOfName(word, kPictureKeys)) {
            key = *next;
        } else if (!ReadPictureValue(key, word, channelCount, request.picture)) {
            return false;
        }
    }
    return true;
}

RemoteReply Outcome(bool succeeded) {
    return succeeded ? RemoteReply::Done() : RemoteError::FileFailed;
}

RemoteReply ReadFile(const RemoteRequest& request) {
    const QString& path = request.arguments[0];
    if (!QFileInfo::exists(path)) {
        return RemoteError::NoSuchFile;
    }
    const std::optional<QByteArray> bytes = ReadWholeFile(path, RemoteReply::kMaxBlockBytes);
    return bytes ? RemoteReply::Block(*bytes) : RemoteError::FileFailed;
}

RemoteReply DeleteFile(const RemoteRequest& request) {
    const QFileInfo file(request.arguments[0]);
    if (!file.exists()) {
        return RemoteError::NoSuchFile;
    }
    // Folders, devices, pipes and sockets, this server's own among them, belong to somebody else.
    return Outcome(IsRegularFile(file.filePath()) && QFile::remove(file.filePath()));
}

}  // namespace

std::variant<RemoteExportRequest, RemoteError> ParseExportArguments(const QStringList& arguments, int channelCount) {
    if (arguments.size() < 2) {
        return RemoteError::BadArgument;
    }
    const std::optional<FileType> format = RemoteCodeOfName(arguments[0], kFormats);
    if (!format) {
        return RemoteError::FileFailed;
    }
    RemoteExportRequest request{*format, arguments[1]};
    const QStringList options = arguments.mid(2);
    // The other formats take their options from the last Save As, and a word for them would be dropped.
    bool valid = options.isEmpty();
    if ((format == FileType::Csv || format == FileType::Matlab) && options.size() == 1) {
        const std::optional<int> channel = RemoteParseInteger(options[0]);
        request.channel = channel.value_or(RemoteExportRequest::kAllChannels);
        valid = channel >= RemoteExportRequest::kAllChannels && channel < channelCount;
    } else if (format == FileType::Bmp || format == FileType::Png || format == FileType::Jpg) {
        valid = ReadPictureOptions(options, channelCount, request);
    }
    if (!valid) {
        return RemoteError::BadArgument;
    }
    return request;
}

SAVEAS_SETTING SaveSettingFor(const RemoteExportRequest& request, SAVEAS_SETTING usual) {
    constexpr int kSelectableChannels = std::numeric_limits<quint32>::digits;
    usual.strFilePath = request.path;
    usual.nFileSel = request.format;
    usual.nChSel = request.channel == RemoteExportRequest::kAllChannels ? ~0
                   : request.channel < kSelectableChannels              ? 1 << request.channel
                                                                        : 0;
    // The window has a size of its own; only the waveform area can be drawn at another.
    usual.bImgWfmOnly = request.waveformOnly || request.picture.width > 0 || request.picture.height > 0;
    return usual;
}

RemoteReply RemoteExport(RemoteHost& host, const QStringList& arguments) {
    const auto parsed = ParseExportArguments(arguments, host.context.CurrentCtrlPanelParam().channelCount);
    if (const auto* error = std::get_if<RemoteError>(&parsed)) {
        return *error;
    }
    const auto& request = std::get<RemoteExportRequest>(parsed);
    // Opening a pipe or a device could wait for ever.
    if (!IsRegularOrAbsent(request.path)) {
        return RemoteError::FileFailed;
    }
    return host.exportFile ? host.exportFile(request) : RemoteError::NotAvailable;
}

RemoteReply RemoteImport(RemoteHost& host, const QStringList& arguments) {
    if (arguments.size() < 2) {
        return RemoteError::BadArgument;
    }
    if (!IsWord(arguments[0], "LYV")) {
        return RemoteError::NotSupported;
    }
    const QFileInfo file(arguments[1]);
    if (!file.exists()) {
        return RemoteError::NoSuchFile;
    }
    if (!host.openFile) {
        return RemoteError::NotAvailable;
    }
    return IsRegularFile(file.filePath()) ? host.openFile(file.filePath()) : RemoteError::FileFailed;
}

void AddFileCommands(CommandTable& table, RemoteHost& host) {
    // A path is a text, but the options of a picture are numbers.
    table.Add({"EXPORT", nullptr, 1010, [&](auto& request) { return RemoteExport(host, request.arguments); },
               RemoteArity::Texts(2, RemoteArity::kAny)});
    for (const char* keyword : {"IMPORT", "RECALL"}) {
        table.Add({keyword, nullptr, 1011, [&](auto& request) { return RemoteImport(host, request.arguments); },
                   RemoteArity::Texts(2, 2)});
    }
    const RemoteArity path = RemoteArity::Texts(1, 1);
    table.Add(Branch("FILESYSTEM", "FILES",
                     {{"READFILE", "READF", 5001, ReadFile, path}, {"DELETE", "DELE", 5002, DeleteFile, path}}));
}
