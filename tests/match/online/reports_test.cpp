#include "core/records/plugin_events.h"
#include "platform/net/frames/event.h"
#include "server/net/traffic.h"
#include "support/table_test.h"

namespace tavlora::testing {
namespace {

using ::testing::HasSubstr;

// Reads what the phones tell the referee.
class Reports : public TableTest, public server::TrafficHandler {
 protected:
  Reports() { Start(2); }
  ~Reports() override { world.server().Intercept(service_); }

  void Connected(server::PhoneId phone) override { service_.Connected(phone); }
  void Disconnected(server::PhoneId phone) override { service_.Disconnected(phone); }
  void Serve(server::WebRequest request, std::function<void(server::WebReply)> answer) override {
    service_.Serve(std::move(request), std::move(answer));
  }
  void Received(server::PhoneId phone, std::string_view frame) override {
    if (const auto event = net::ReadEvent(frame)) last_[event->code] = event->content;
    service_.Received(phone, frame);
  }

  // One turn for each number. The report of the last is left, in short.
  std::string Play(const std::vector<int>& dice) {
    world.server().Dice(dice);
    for (std::size_t turn = 0; turn < dice.size(); ++turn) PlayTurn(world, phones);
    const auto report = *json::Read<ModelSocialProfile::PinMoveDoneModel>(last_[7]);
    return std::to_string(report.PinIndexes->front()._PinIndex) + (report.IsMove ? " move" : "") +
           (report.IsRepeatMyTurn ? " again" : "");
  }

  server::TrafficHandler& service_ = world.server().Intercept(*this);
  std::map<int, std::string> last_;
};

TEST_F(Reports, TellOfEachSelectionMoveAndCapture) {
  EXPECT_EQ(Play({6}), "1 move again");
  EXPECT_THAT(last_[6],
              HasSubstr(R"("PosFrom":"-1","PosTo":"1","PinStartEndPos":[{"PinIndex":"0"}])"));
  EXPECT_EQ(Play({5}), "6");
  EXPECT_EQ(phones[0]->Stored("Color"), "Green");

  // The other player brings a pin to the cell after the start; the first walks up and takes it.
  EXPECT_EQ(Play({6, 1}), "2");
  EXPECT_EQ(Play({5, 1, 5, 1, 5, 1, 5, 1, 4, 1, 3}), "33 again");
  EXPECT_THAT(last_[8], HasSubstr(R"("myPlayerPinIndex":"1","OpponentPinIndex":"1")"));
  EXPECT_EQ(Play({1}), "34");
  EXPECT_THAT(last_[6], HasSubstr(R"("IsMove":true,"IsRepeatMyTurn":true)"));

  // A third six selects no pin.
  EXPECT_EQ(Play({1, 6, 6, 6}), "-1");
}

}  // namespace
}  // namespace tavlora::testing
