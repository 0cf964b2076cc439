#pragma once

#include <QString>
#include <utility>

#include "data/outcome.h"

// A build's result in the shape the tests check it: the value into `into`
// when it is ok, the message into `error` when it is not.
template <typename T>
bool taken(data::Result<T> result, T& into, QString* error)
{
    if (result.ok())
        into = std::move(result.value);
    else if (error)
        *error = result.message();
    return result.ok();
}

inline bool taken(const data::Outcome& outcome, QString* error)
{
    if (!outcome.ok() && error) *error = outcome.message;
    return outcome.ok();
}
