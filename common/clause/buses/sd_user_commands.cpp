#include "common/clause/buses/sd_user_commands.h"

#include <QFile>

#include "common/io/safe_file.h"
#include "common/settings/env_settings.h"

namespace {

constexpr int kSdNumbers[] = {1,  5,  14, 21, 22, 26, 31, 34, 35, 36, 37, 39, 40, 41, 43, 44, 45,
                              46, 47, 48, 49, 50, 51, 52, 53, 54, 57, 58, 59, 60, 61, 62, 63};
constexpr int kMmcNumbers[] = {11, 20, 22, 32, 33, 34, 37, 41, 43, 44, 45, 46,
                               47, 48, 50, 51, 52, 57, 58, 59, 60, 61, 62, 63};

/// A list of names is a few kilobytes; what is beyond this is no such list.
constexpr qint64 kMaxFileBytes = 1 << 20;

}  // namespace

std::span<const int> SdUserCommands::Numbers(bool isSd) {
    return isSd ? std::span<const int>(kSdNumbers) : std::span<const int>(kMmcNumbers);
}

QString SdUserCommands::FilePath(bool isSd) {
    return GetWorkingDirectory() + (isSd ? "SD_UserDef.ovr" : "MMC_UserDef.ovr");
}

SdUserCommands::SdUserCommands(bool isSd) : isSd(isSd) {
    for (size_t i = 0; i < Numbers(isSd).size(); ++i) {
        descriptions.append(QString());
    }
}

void SdUserCommands::Load(const QString& path) {
    QFile file(path);
    if (!OpenRegularFile(file)) {
        return;
    }
    const std::span<const int> numbers = Numbers(isSd);
    // Past a zero byte too.
    const QByteArray bytes = file.read(kMaxFileBytes);
    const QString text = QString::fromUtf8(bytes.constData(), bytes.size());
    for (QString line : text.split('\n')) {
        if (line.endsWith('\r')) {
            line.chop(1);
        }
        const int comma = line.indexOf(',');
        if (comma < 0) {
            break;
        }
        bool isNumber = false;
        const int number = line.left(comma).trimmed().toInt(&isNumber);
        const auto found = std::find(numbers.begin(), numbers.end(), number);
        if (isNumber && found != numbers.end()) {
            descriptions[found - numbers.begin()] = line.mid(comma + 1);
        }
    }
}

bool SdUserCommands::Save(const QString& path) const {
    QByteArray bytes;
    const std::span<const int> numbers = Numbers(isSd);
    for (size_t i = 0; i < numbers.size(); ++i) {
        // A line break in a name would start a line of its own.
        QString name = descriptions.value(static_cast<int>(i));
        name.replace('\r', ' ').replace('\n', ' ');
        bytes += QByteArray::number(numbers[i]) + ',' + name.toUtf8() + '\n';
    }
    return WriteFileSafely(path, bytes);
}

QStringList SdUserCommands::Texts() const {
    QStringList texts;
    const std::span<const int> numbers = Numbers(isSd);
    for (size_t i = 0; i < numbers.size(); ++i) {
        if (!descriptions.value(static_cast<int>(i)).isEmpty()) {
            texts.append(
                QStringLiteral("Cmd %1 - %2").arg(QString::number(numbers[i]), descriptions[static_cast<int>(i)]));
        }
    }
    return texts;
}
