#pragma once

#include "app/validation/pages/limit_page.h"

/// The timing rows stand in three sections: those of legacy devices, which only a mixed bus shows, of open-drain and
/// of push-pull phases.
class EVI3C_EVParam : public LimitPage {
    Q_OBJECT

public:
    explicit EVI3C_EVParam(VirtualEVStruct* model, QWidget* parent = nullptr);

private:
    EvSpecRows defaultRows(const VirtualEVStruct& model) const override;
    bool ShowsSection(int section, const VirtualEVStruct& model) const override;
};
