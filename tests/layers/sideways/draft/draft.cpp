#include "trade/trade.h"
