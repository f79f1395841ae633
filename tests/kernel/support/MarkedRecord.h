#pragma once

#include <cstring>

// A record of plain fields filled with a byte pattern no reader writes, to
// show afterwards whether a reader touched it (header only: the fuzz
// harnesses use it too).
template <class R>
R MarkedRecord()
{
    R record;
    std::memset(static_cast<void*>(&record), 0x5a, sizeof record);
    return record;
}

template <class R>
bool SameBytes(const R& a, const R& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

template <class R>
bool StillMarked(const R& record)
{
    return SameBytes(record, MarkedRecord<R>());
}
