// Several bladeguard-rooms processes sharing one room directory in Redis.
#include "tests/rooms/RoomTestSupport.hpp"

#include <gtest/gtest.h>

namespace bg::test {
namespace {

TEST(RoomDirectoryTest, TheLobbyListsEveryProcesssRoomsAndAJoinGoesToTheProcessThatHostsTheRoom) {
    RedisProcess redis;
    RoomServerProcess east({"--directory", redis.Url()});
    RoomServerProcess west({"--directory", redis.Url()});
    RecordingPeer ann("ann");
    RecordingPeer bob("bob");
    ASSERT_TRUE(ann.ConnectTo(east.Port()));
    ASSERT_TRUE(bob.ConnectTo(west.Port()));
    RoomOptions options;
    options.customRoomProperties = {{"number", 1}};
    options.customRoomPropertiesForLobby = {"number"};
    ASSERT_TRUE(ann.Create("castle", options));

    // West lists east's room once it has read the directory.
    ASSERT_TRUE(bob.JoinLobby());
    ASSERT_TRUE(
        PumpUntil({&ann, &bob}, [&] { return bob.RoomList().size() == 1 && bob.RoomList().front().name == "castle"; }));
    EXPECT_EQ(*FindProperty<int>(bob.RoomList().front().properties, "number"), 1);

    // A join on west goes to east, where the room is.
    ASSERT_TRUE(bob.JoinRoom("castle"));
    ASSERT_TRUE(PumpUntil({&ann, &bob}, [&] { return bob.InRoom() && ann.Heard("OnPlayerConnected 2"); }));
    EXPECT_EQ(bob.PlayerList().size(), 2u);
    ASSERT_TRUE(bob.SendRpc(1001, "Hello", RpcTarget::Others, 0, {}));
    ASSERT_TRUE(PumpUntil({&ann, &bob}, [&] { return !ann.rpcs.empty(); }));

    // The name is taken for every process; join-or-create on west joins east's room.
    RecordingPeer cid("cid");
    ASSERT_TRUE(cid.ConnectTo(west.Port()));
    EXPECT_FALSE(cid.Create("castle"));
    EXPECT_TRUE(cid.Heard("OnCreateRoomFailed a room named castle exists"));
    ASSERT_TRUE(cid.JoinOrCreateRoom("castle"));
    ASSERT_TRUE(PumpUntil({&ann, &bob, &cid}, [&] { return cid.InRoom(); }));
    EXPECT_EQ(cid.PlayerList().size(), 3u);
    EXPECT_FALSE(cid.Heard("OnCreatedRoom"));
}

TEST(RoomDirectoryTest, TheRoomsOfAProcessThatDiedLeaveTheDirectory) {
    RedisProcess redis;
    RoomServerProcess west({"--directory", redis.Url()});
    RecordingPeer bob("bob");
    ASSERT_TRUE(bob.ConnectTo(west.Port()));
    ASSERT_TRUE(bob.JoinLobby());
    {
        RoomServerProcess east({"--directory", redis.Url()});
        RecordingPeer ann("ann");
        ASSERT_TRUE(ann.ConnectTo(east.Port()));
        ASSERT_TRUE(ann.Create("doomed"));
        ASSERT_TRUE(PumpUntil({&ann, &bob}, [&] { return bob.RoomList().size() == 1; }));
        east.Process().Kill();
    }
    ASSERT_TRUE(PumpUntil({&bob}, [&] { return bob.RoomList().empty(); }));
    // And its name is free again.
    ASSERT_TRUE(bob.LeaveLobby());
    EXPECT_TRUE(bob.Create("doomed"));
}

} // namespace
} // namespace bg::test
