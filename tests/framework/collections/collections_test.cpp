/*
 * Tests three containers: a map from a key to several values, a queue whose entries can be found
 * by key, and a map that works in both directions. The checks centre on missing, repeated and last
 * entries.
 */
#include "framework/collections/double_map.h"
#include "framework/collections/multi_map.h"
#include "framework/collections/queue_dictionary.h"
#include "support/engine_test.h"

namespace ObelModel {
namespace {

TEST(MultiMapTest, KeysAreOrderedAndLeaveWithTheirLastValue) {
  MultiMap<int, char> map;
  for (const auto& [key, value] : {std::pair(5, 'x'), {1, 'a'}, {1, 'b'}, {1, 'a'}, {3, 'y'}}) map.Add(key, value);
  EXPECT_TRUE(map.Remove(1, 'a'));
  EXPECT_FALSE(map.Remove(1, 'x'));
  // Key 1 held a, b, a, and Remove took just the first a.
  EXPECT_THAT(map.First().second, ElementsAre('b', 'a'));

  map.Remove(1);
  map.Remove(3, 'y');
  EXPECT_EQ(map.GetOne(3), 0);
  EXPECT_EQ(map.FirstKey(), 5);
  map.Clear();
  EXPECT_THROW(map.FirstKey(), InvalidOperationError);
}

TEST(MultiMapTest, AtMost101EmptiedListsAreUsedAgain) {
  UnOrderMultiMap<int, int> map;
  // Ten values for each of 150 keys give every list a capacity of at least 10. A new list with one
  // value has less, so the capacity shows below which lists were kept.
  for (int i = 0; i < 1500; ++i) map.Add(i % 150, i);
  map.Clear();
  int reused = 0;
  for (int key = 0; key < 150; ++key) {
    map.Add(key, -1);
    EXPECT_THAT(map.GetAll(key), ElementsAre(-1));
    reused += map[key]->capacity() >= 10;
  }
  EXPECT_EQ(reused, 101);
}

TEST(QueueDictionaryTest, KeepsTheOrderOfItsKeys) {
  QueueDictionary<int, int> queue;
  queue.Dequeue();
  EXPECT_THROW(queue.FirstKey(), IndexOutOfRangeError);
  for (const int key : {3, 1, 2}) queue.Enqueue(key, key * 10);
  EXPECT_THROW(queue.Enqueue(2, 0), ArgumentError);

  // The order is 3, 1, 2: Dequeue drops 3, Remove drops 1, and 2 with its 20 is left.
  queue.Dequeue();
  queue.Remove(queue.FirstKey());
  EXPECT_EQ(queue.Count(), 1);
  EXPECT_EQ(queue.FirstValue(), 20);
  EXPECT_THROW(queue[3], KeyNotFoundError);
}

TEST(DoubleMapTest, EveryKeyAndValueHasOnePartner) {
  const int x = 0, y = 0;
  DoubleMap<int, const int*> map;
  // Only (1, &x) and (4, &y) get in; the others repeat key 1 or value &x, or have a null value.
  for (const auto& [key, value] : {std::pair(1, &x), {2, &x}, {1, &y}, {3, nullptr}, {4, &y}}) map.Add(key, value);
  EXPECT_THAT(map.Keys(), testing::UnorderedElementsAre(1, 4));
  EXPECT_TRUE(map.Contains(1, &y));

  map.RemoveByValue(&x);
  EXPECT_EQ(map.GetValueByKey(1), nullptr);
  EXPECT_EQ(map.GetKeyByValue(&y), 4);
  map.RemoveByKey(4);
  EXPECT_THAT(map.Values(), IsEmpty());
}

}  // namespace
}  // namespace ObelModel
