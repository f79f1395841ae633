#pragma once

// Export macro of the Kelvarn library. The library builds with hidden
// visibility; everything the program calls carries KELVARN_API.
#if defined(KELVARN_BUILD)
#define KELVARN_API __attribute__((visibility("default")))
#else
#define KELVARN_API
#endif
