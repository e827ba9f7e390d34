#pragma once
// Copying field values from an original to its copy with the Fields visitor. References to objects
// inside the copied tree point at their copies; references outside it, and data assets, are shared.
#include <unordered_map>
#include <vector>

#include "engine/serialize/FieldKinds.h"

namespace engine {

struct CopyContext {
    // original object or component → its copy
    std::unordered_map<const Object*, Object*> copies;
};

template <class F>
void CopyValue(F& to, const F& from, const CopyContext& context);

namespace detail {
struct FieldAddresses {
    std::vector<const void*> addresses;
    template <class F>
    void operator()(std::string_view, F& field) {
        addresses.push_back(&field);
    }
};
struct PairedFieldCopier {
    const std::vector<const void*>& from;
    const CopyContext& context;
    std::size_t next = 0;
    template <class F>
    void operator()(std::string_view, F& field) {
        CopyValue(field, *static_cast<const F*>(from[next++]), context);
    }
};
}  // namespace detail

// Both objects are of the same type, so their lists visit the same fields in the same order.
template <class T>
void CopyFields(T& to, const T& from, const CopyContext& context) {
    detail::FieldAddresses addresses;
    VisitFields(const_cast<T&>(from), addresses);  // the visit only takes addresses
    detail::PairedFieldCopier copier{addresses.addresses, context};
    VisitFields(to, copier);
}

template <class F>
void CopyValue(F& to, const F& from, const CopyContext& context) {
    if constexpr (RefField<F>) {
        using Target = typename detail::IsRef<F>::Target;
        auto it = from.Get() ? context.copies.find(from.Get()) : context.copies.end();
        if (it == context.copies.end())
            to = from;
        else
            to = dynamic_cast<Target*>(it->second);
    } else if constexpr (VectorField<F>) {
        if constexpr (std::is_same_v<typename F::value_type, bool>) {
            to = from;
        } else {
            to.resize(from.size());
            for (std::size_t i = 0; i < from.size(); ++i) CopyValue(to[i], from[i], context);
        }
    } else if constexpr (RecordField<F>) {
        if constexpr (std::is_copy_assignable_v<F>) to = from;  // members outside the list too
        CopyFields(to, from, context);
    } else {
        to = from;
    }
}

}  // namespace engine
