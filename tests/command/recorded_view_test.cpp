// SPDX-License-Identifier: MIT
// The window-free view's record of the field writes: a write of the text a field shows is
// written but no change, and ForgetWrites and Reset forget both.
#include "command/recorded_view.h"

#include <gtest/gtest.h>

#include "command/variants.h"

namespace ke::test {
namespace {

TEST(RecordedView, WrittenAndChanged) {
  RecordedView view;
  EXPECT_FALSE(view.Written(Field::f));
  view.SetFieldText(Field::f, kClearedFieldText);  // the start text again
  EXPECT_TRUE(view.Written(Field::f));
  EXPECT_FALSE(view.Changed(Field::f));
  view.SetFieldText(Field::r, "100");
  EXPECT_TRUE(view.Written(Field::r));
  EXPECT_TRUE(view.Changed(Field::r));
  view.SetFieldText(Field::r, "0");  // back to the text it had: still changed since the last forget
  EXPECT_TRUE(view.Changed(Field::r));
  EXPECT_FALSE(view.Written(Field::z0) || view.Changed(Field::z0));

  view.ForgetWrites();
  EXPECT_FALSE(view.Written(Field::r) || view.Changed(Field::r));
  view.SetFieldText(Field::r, "0");
  EXPECT_TRUE(view.Written(Field::r));
  EXPECT_FALSE(view.Changed(Field::r));

  view.SetFieldText(Field::h, "50");
  view.Reset();
  EXPECT_FALSE(view.Written(Field::h) || view.Changed(Field::h));
  EXPECT_EQ(view.Text(Field::h), kClearedFieldText);
}

}  // namespace
}  // namespace ke::test
