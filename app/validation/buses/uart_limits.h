#pragma once

#include "app/validation/pages/limit_page.h"

/// Its level rows follow the General page's levels, and its baud window the rate. Until the limits are custom, the
/// window that is stored is the tolerance applied to the rate, whatever its table shows.
class EVUART_EVParam : public LimitPage {
    Q_OBJECT

public:
    explicit EVUART_EVParam(VirtualEVStruct* model, QWidget* parent = nullptr);

    void saveToModel(VirtualEVStruct* model) override;
    void loadFromModel(VirtualEVStruct* model) override;

private:
    EvSpecRows defaultRows(const VirtualEVStruct& model) const override;
};

/// The standard's rows for a line between these levels at this rate.
EvSpecRows UartDefaultRows(int64_t highUv, int64_t lowUv, int64_t baudRate);
