// Compiled against one layer's headers only, to see whether it can include KESTRIN_HEADER.
#include KESTRIN_HEADER
