#pragma once
// The records sent to and from bars. T is the concrete bar class: it types a record to that
// class's channel and carries no data.

template <class T>
struct InitialData {
    float MinValue = 0;
    float MaxValue = 0;
    float CurrentValue = 0;

    InitialData() = default;
    InitialData(float minValue, float maxValue, float currentValue)
        : MinValue(minValue), MaxValue(maxValue), CurrentValue(currentValue) {}

    template <class V>
    void Fields(V& v) {
        v("MinValue", MinValue);
        v("MaxValue", MaxValue);
        v("CurrentValue", CurrentValue);
    }
};

template <class T>
struct UpdateData {
    float CurrentValue = 0;

    template <class V>
    void Fields(V& v) {
        v("CurrentValue", CurrentValue);
    }
};

// Its arrival is the message.
template <class T>
struct OnFinishProgress {};
