// How analytics describes a gain or a spending. Every grant and payment carries one of these reasons.
#pragma once

namespace brim {

enum class FlowDirection { Source, Sink };

enum class ResourceFlowReason { RewardedVideoAd, InterstitialAd, InAppPurchase, Progression, Obsolete, Other };

}  // namespace brim
