// Closes StbWarningsOff.h. No include guard, on purpose.
#pragma GCC diagnostic pop
