#pragma once
// Builds the store-rating request and the feedback popup that follows its "no" under the popups
// root: each a card over a shade that closes it.
#include "engine/scene/GameObject.h"

class AskRatingView;
class FeedbackView;

class RatingPopupsBuilder {
 public:
  static AskRatingView* BuildAskRating(engine::GameObject& popupsRoot);
  static FeedbackView* BuildFeedback(engine::GameObject& popupsRoot);
};
