#pragma once
// std::function without the rest of <functional>. In C++20, <functional> also brings the
// searchers, hash tables and algorithms, some 17,000 preprocessed lines more than a header needs
// to store or pass a callable. libstdc++ keeps the class in a header of its own; any other library
// gets the whole of <functional>.

#if __has_include(<bits/std_function.h>)
#include <bits/std_function.h>
#else
#include <functional>
#endif
