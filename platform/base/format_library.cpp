// The one place where fmt's functions are compiled, so that it needs no library on any target.
#include <fmt/format-inl.h>
