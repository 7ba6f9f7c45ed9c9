#pragma once

#include "core/model/failure.h"

#include <type_traits>
#include <utility>
#include <variant>

namespace kw {

/// Either a value or the Failure that kept it from being made: what each use case returns, so that a
/// front end shows the message or the value without knowing how the work can fail.
template <class T> class [[nodiscard]] Expected {
public:
    Expected(T value) : m_state(std::in_place_index<0>, std::move(value)) {}
    Expected(Failure failure) : m_state(std::in_place_index<1>, std::move(failure)) {}

    bool ok() const { return m_state.index() == 0; }
    explicit operator bool() const { return ok(); }

    /// The value; throws the failure when there is none.
    T& value() &
    {
        throwIfFailed();
        return std::get<0>(m_state);
    }
    const T& value() const&
    {
        throwIfFailed();
        return std::get<0>(m_state);
    }
    T&& value() &&
    {
        throwIfFailed();
        return std::get<0>(std::move(m_state));
    }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

    /// Only for a failed result.
    const Failure& failure() const { return std::get<1>(m_state); }
    /// The failure's message; empty for a value.
    std::string message() const { return ok() ? std::string() : failure().message(); }

private:
    void throwIfFailed() const
    {
        if (!ok())
            throw std::get<1>(m_state);
    }

    std::variant<T, Failure> m_state;
};

/// A use case that returns nothing but may fail.
template <> class [[nodiscard]] Expected<void> {
public:
    Expected() = default;
    Expected(Failure failure) : m_failure(std::move(failure)), m_failed(true) {}

    bool ok() const { return !m_failed; }
    explicit operator bool() const { return ok(); }
    void value() const
    {
        if (m_failed)
            throw m_failure;
    }
    const Failure& failure() const { return m_failure; }
    std::string message() const { return ok() ? std::string() : m_failure.message(); }

private:
    Failure m_failure{std::string()};
    bool m_failed = false;
};

/// Runs work and returns its value, or the Failure it threw. Other exceptions pass through: they are
/// faults of the program, not of what a person asked for.
template <class Work> auto attempt(Work&& work) -> Expected<std::invoke_result_t<Work>>
{
    using Value = std::invoke_result_t<Work>;
    try {
        if constexpr (std::is_void_v<Value>) {
            std::forward<Work>(work)();
            return {};
        } else {
            return std::forward<Work>(work)();
        }
    } catch (const Failure& failure) {
        return failure;
    }
}

} // namespace kw
