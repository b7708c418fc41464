#pragma once

#include "app/validation/pages/limit_page.h"

/// Lists the timing rows that apply where the bus is probed and how it reads, for its frequency range.
class EVRFFE_EVParam : public LimitPage {
    Q_OBJECT

public:
    explicit EVRFFE_EVParam(VirtualEVStruct* model, QWidget* parent = nullptr);

private:
    EvSpecRows defaultRows(const VirtualEVStruct& model) const override;
};

/// The device type chooses the rows; the voltage rows follow the working voltage.
class EVSPMI_EVParam : public LimitPage {
    Q_OBJECT

public:
    explicit EVSPMI_EVParam(VirtualEVStruct* model, QWidget* parent = nullptr);

private:
    EvSpecRows defaultRows(const VirtualEVStruct& model) const override;
};
