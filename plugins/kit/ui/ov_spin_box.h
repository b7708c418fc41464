#pragma once

#include <optional>

#include <QSpinBox>

#include "common/decode/plugin_interface.h"

namespace kit {

/// Picks one of a context's channels, under the names that the host's flags call for.
class OvSpinBox : public QSpinBox {
public:
    explicit OvSpinBox(const _PLUGINCFG& context, QWidget* parent = nullptr);

protected:
    QString textFromValue(int channel) const override;
    int valueFromText(const QString& text) const override;
    QValidator::State validate(QString& text, int& cursor) const override;

private:
    std::optional<int> FindChannel(const QString& text) const;

    uint32_t m_flags;
};

}  // namespace kit
