#pragma once
// Coroutine support types under one name. The browser build's standard
// library still keeps them in the experimental namespace; the compiler's
// coroutine machinery accepts either, so routines are written against Co::.
#if __has_include(<coroutine>)
#include <coroutine>
namespace Co {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace Co
#else
#include <experimental/coroutine>
namespace Co {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace Co
#endif
