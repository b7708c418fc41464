#pragma once

#include <functional>

#include "common/validation/models/virtual_ev_struct.h"

/// How one value is read from a bus's model and written to it.
template <typename Value>
struct ModelValue {
    /// From two functions that take the bus's own model class.
    template <typename Model, typename Getter, typename Setter>
    static ModelValue Of(Getter getter, Setter setter) {
        return {
            [=](const VirtualEVStruct& model) { return static_cast<Value>(getter(static_cast<const Model&>(model))); },
            [=](VirtualEVStruct& model, const Value& value) { setter(static_cast<Model&>(model), value); }};
    }

    std::function<Value(const VirtualEVStruct&)> get;
    std::function<void(VirtualEVStruct&, const Value&)> set;
};

/// A quantity, an enumerator or a flag.
using ModelNumber = ModelValue<int64_t>;

/// A field of one of the model's blocks.
template <typename Model, typename Block, typename Field>
ModelNumber BlockField(Block Model::*block, Field Block::*field) {
    return ModelNumber::Of<Model>(
        [=](const Model& model) { return model.*block.*field; },
        [=](Model& model, int64_t value) { model.*block.*field = static_cast<Field>(value); });
}

/// Some bits of such a field, as a flag.
template <typename Model, typename Block>
ModelNumber BlockFlag(Block Model::*block, uint8_t Block::*field, uint8_t bits) {
    return ModelNumber::Of<Model>([=](const Model& model) { return (model.*block.*field & bits) != 0; },
                                  [=](Model& model, int64_t on) {
                                      uint8_t& flags = model.*block.*field;
                                      flags = static_cast<uint8_t>(on != 0 ? flags | bits : flags & ~bits);
                                  });
}
