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
// Field addresses of the original, kept inline for the usual short lists.
struct FieldAddresses {
    static constexpr std::size_t kInline = 48;
    const void* inlined[kInline];
    std::vector<const void*> more;
    std::size_t count = 0;
    template <class F, class Mark = Optional>
    void operator()(std::string_view, F& field, Mark = {}) {
        if (count < kInline)
            inlined[count] = &field;
        else
            more.push_back(&field);
        ++count;
    }
    const void* At(std::size_t i) const { return i < kInline ? inlined[i] : more[i - kInline]; }
};
struct PairedFieldCopier {
    const FieldAddresses& from;
    const CopyContext& context;
    std::size_t next = 0;
    template <class F, class Mark = Optional>
    void operator()(std::string_view, F& field, Mark = {}) {
        CopyValue(field, *static_cast<const F*>(from.At(next++)), context);
    }
};

template <class F>
bool HoldsReferences();

struct ReferenceFinder {
    bool found = false;
    template <class F, class Mark = Optional>
    void operator()(std::string_view, F&, Mark = {}) {
        found = found || HoldsReferences<F>();
    }
};

// Whether a value of this type can hold an object reference that a copy must point elsewhere;
// worked out once per type. Values that cannot are copied whole.
template <class F>
bool HoldsReferences() {
    if constexpr (RefField<F>) {
        return true;
    } else if constexpr (VectorField<F>) {
        return HoldsReferences<typename F::value_type>();
    } else if constexpr (RecordField<F>) {
        static const bool kHoldsReferences = [] {
            F probe{};
            ReferenceFinder finder;
            VisitFields(probe, finder);
            return finder.found;
        }();
        return kHoldsReferences;
    } else {
        return false;
    }
}
}  // namespace detail

// Both objects are of the same type, so their lists visit the same fields in the same order.
template <class T>
void CopyFields(T& to, const T& from, const CopyContext& context) {
    detail::FieldAddresses addresses;
    VisitFields(const_cast<T&>(from), addresses);  // the visit only takes addresses
    detail::PairedFieldCopier copier{addresses, context};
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
    } else if constexpr (VectorField<F> && std::is_same_v<F, std::vector<bool>>) {
        to = from;
    } else if constexpr (VectorField<F>) {
        if (!detail::HoldsReferences<F>()) {
            to = from;
        } else {
            to.resize(from.size());
            for (std::size_t i = 0; i < from.size(); ++i) CopyValue(to[i], from[i], context);
        }
    } else if constexpr (RecordField<F>) {
        if constexpr (std::is_copy_assignable_v<F>) {
            to = from;  // members outside the list too
            if (!detail::HoldsReferences<F>()) return;
        }
        CopyFields(to, from, context);
    } else {
        to = from;
    }
}

}  // namespace engine
