#pragma once

#include "app/validation/pages/limit_page.h"

class EVI2C_EVParam : public LimitPage {
    Q_OBJECT

public:
    explicit EVI2C_EVParam(VirtualEVStruct* model, QWidget* parent = nullptr);

private:
    EvSpecRows defaultRows(const VirtualEVStruct& model) const override;
    bool ShowsDefaults(const VirtualEVStruct& model) const override;
};
