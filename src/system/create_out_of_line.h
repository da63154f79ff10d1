#pragma once

#include <memory>

/// Makes a T and hands it over as a Base, in a function of its own that is never inlined. The factories' switches
/// call one instance per number, for hundreds of classes, and two things kept their compile in minutes: inlined,
/// every class's constructor landed in the one function of hundreds of cases, whose optimisation (and, far more, whose
/// sanitizer instrumentation) grows faster than its size; and std::make_unique<T> instantiates a unique_ptr<T>, its
/// tuple and the conversion to unique_ptr<Base> once per class. Here only unique_ptr<Base> exists, and `new T` is
/// freed by the language if the constructor throws. Making an object is once per cast, spawn or event, so the call
/// costs nothing that matters.
template <class Base, class T, class... Args> [[gnu::noinline]] std::unique_ptr<Base> CreateOutOfLine(Args... args)
{
    return std::unique_ptr<Base>(new T(args...));
}
