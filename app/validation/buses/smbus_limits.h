#pragma once

#include "app/validation/pages/limit_page.h"

class EVSMBUS_EVParam : public LimitPage {
    Q_OBJECT

public:
    explicit EVSMBUS_EVParam(VirtualEVStruct* model, QWidget* parent = nullptr);

private:
    EvSpecRows defaultRows(const VirtualEVStruct& model) const override;
};
