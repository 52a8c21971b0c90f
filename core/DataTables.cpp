// The built-in balance values: every number a designer tunes lives in this file. Damage, health and chances grow
// with the level; item ids and levels index the rows as Data and GameManager describe.
#include "core/Data.hpp"
#include "core/GameManager.hpp"

#include <string_view>

namespace bg {

namespace {

// weapon 0
constexpr int damageWp0[] = {10, 13, 16, 19, 22, 25, 28, 31, 34, 37, 40, 43, 46, 49, 52, 55, 58, 61, 64, 67};
// weapon 1
constexpr int damageWp1[] = {17, 20, 24, 28, 31, 34, 38, 42, 45, 48, 52, 56, 59,
                             62, 66, 70, 73, 76, 80, 84, 87, 90, 94, 98, 101};
// weapon 2
constexpr int damageWp2[] = {22, 26, 30, 34, 38, 42, 46, 50,  54,  58,  62,  66, 70,
                             74, 78, 82, 86, 90, 94, 98, 102, 106, 110, 114, 118};
// weapon 3
constexpr int damageWp3[] = {27, 32, 36, 40, 45,  50,  54,  58,  63,  68,  72,  76, 81,
                             86, 90, 94, 99, 104, 108, 112, 117, 122, 126, 130, 135};
// weapon 4
constexpr int damageWp4[] = {32, 37,  42,  47,  52,  57,  62,  67,  72,  77,  82,  87, 92,
                             97, 102, 107, 112, 117, 122, 127, 132, 137, 142, 147, 152};
// weapon 5
constexpr int damageWp5[] = {37,  42,  48,  54,  59,  64,  70,  76,  81,  86,  92,  98, 103,
                             108, 114, 120, 125, 130, 136, 142, 147, 152, 158, 164, 169};
// weapon 6
constexpr int damageWp6[] = {42,  48,  54,  60,  66,  72,  78,  84,  90,  96,  102, 108, 114,
                             120, 126, 132, 138, 144, 150, 156, 162, 168, 174, 180, 186};
// weapon 7
constexpr int damageWp7[] = {47,  54,  60,  66,  73,  80,  86,  92,  99,  106, 112, 118, 125,
                             132, 138, 144, 151, 158, 164, 170, 177, 184, 190, 196, 203};
// weapon 8
constexpr int damageWp8[] = {52,  59,  66,  73,  80,  87,  94,  101, 108, 115, 122, 129, 136,
                             143, 150, 157, 164, 171, 178, 185, 192, 199, 206, 213, 220};
// weapon 9
constexpr int damageWp9[] = {57,  64,  72,  80,  87,  94,  102, 110, 117, 124, 132, 140, 147,
                             154, 162, 170, 177, 184, 192, 200, 207, 214, 222, 230, 237};
// weapon 10
constexpr int damageWp10[] = {62,  70,  78,  86,  94,  102, 110, 118, 126, 134, 142, 150, 158,
                              166, 174, 182, 190, 198, 206, 214, 222, 230, 238, 246, 254};
// A row's position here is the weapon id, so swapping two names would swap the two weapons'
// damage. Weapon 0 gains 3 a level over 20 levels. The others have 25 levels, start at 17 for
// weapon 1 and 5 higher for each next weapon, and gain 3.5, 4, 4.5 and so on up to 8 a level.
// Halves are rounded to the even number: weapon 1 goes 17, 20 (from 20.5), 24, 28 (from 27.5).
constexpr TableRow<int> damageWpRows[] = {damageWp0, damageWp1, damageWp2, damageWp3, damageWp4, damageWp5,
                                          damageWp6, damageWp7, damageWp8, damageWp9, damageWp10};

// weapon 0
constexpr int damageWpArena0[] = {40, 42, 44, 46, 48, 50, 52, 54, 56, 58, 60, 62, 64, 66, 68, 70, 72, 74, 76, 78};
// weapon 1
constexpr int damageWpArena1[] = {46, 48, 50, 52, 54, 56, 58, 60, 62, 64, 66, 68, 70, 72, 74, 76, 78, 80, 82, 84};
// weapon 2
constexpr int damageWpArena2[] = {52, 54, 56, 58, 60, 62, 64, 66, 68, 70, 72, 74, 76, 78, 80, 82, 84, 86, 88, 90};
// weapon 3
constexpr int damageWpArena3[] = {58, 60, 62, 64, 66, 68, 70, 72, 74, 76, 78, 80, 82, 84, 86, 88, 90, 92, 94, 96};
// weapon 4
constexpr int damageWpArena4[] = {64, 66, 68, 70, 72, 74, 76, 78, 80, 82, 84, 86, 88, 90, 92, 94, 96, 98, 100, 102};
// weapon 5
constexpr int damageWpArena5[] = {70, 72, 74, 76, 78, 80, 82, 84, 86, 88, 90, 92, 94, 96, 98, 100, 102, 104, 106, 108};
// weapon 6
constexpr int damageWpArena6[] = {76, 78, 80,  82,  84,  86,  88,  90,  92,  94,
                                  96, 98, 100, 102, 104, 106, 108, 110, 112, 114};
// weapon 7
constexpr int damageWpArena7[] = {82,  84,  86,  88,  90,  92,  94,  96,  98,  100,
                                  102, 104, 106, 108, 110, 112, 114, 116, 118, 120};
// weapon 8
constexpr int damageWpArena8[] = {88,  90,  92,  94,  96,  98,  100, 102, 104, 106,
                                  108, 110, 112, 114, 116, 118, 120, 122, 124, 126};
// weapon 9
constexpr int damageWpArena9[] = {94,  96,  98,  100, 102, 104, 106, 108, 110, 112,
                                  114, 116, 118, 120, 122, 124, 126, 128, 130, 132};
// weapon 10
constexpr int damageWpArena10[] = {100, 102, 104, 106, 108, 110, 112, 114, 116, 118,
                                   120, 122, 124, 126, 128, 130, 132, 134, 136, 138};
// First entries are 6 apart, from 40 for weapon 0 to 100 for weapon 10, and each level adds 2 over
// 20 entries. Since the arena takes entry 0, weapon 4 counts as 64 there at level 1 and at level
// 15 alike. To change a weapon's strength in the arena, change its first number; the later ones
// have no effect on it.
constexpr TableRow<int> damageWpArenaRows[] = {damageWpArena0, damageWpArena1, damageWpArena2, damageWpArena3,
                                               damageWpArena4, damageWpArena5, damageWpArena6, damageWpArena7,
                                               damageWpArena8, damageWpArena9, damageWpArena10};

// weapon 0
constexpr float atkSpeedWp0[] = {100.0f, 101.2f, 102.4f, 103.6f, 104.8f, 106.0f, 107.2f, 108.4f, 109.6f,
                                 110.8f, 112.0f, 113.2f, 114.4f, 115.6f, 116.8f, 118.0f, 119.2f, 120.4f,
                                 121.6f, 122.8f, 124.0f, 125.2f, 126.4f, 127.6f, 128.8f};
// weapon 1
constexpr float atkSpeedWp1[] = {102.0f, 103.2f, 104.4f, 105.6f, 106.8f, 108.0f, 109.2f, 110.4f, 111.6f,
                                 112.8f, 114.0f, 115.2f, 116.4f, 117.6f, 118.8f, 120.0f, 121.2f, 122.4f,
                                 123.6f, 124.8f, 126.0f, 127.2f, 128.4f, 129.6f, 130.8f};
// weapon 2
constexpr float atkSpeedWp2[] = {104.0f, 105.2f, 106.4f, 107.6f, 108.8f, 110.0f, 111.2f, 112.4f, 113.6f,
                                 114.8f, 116.0f, 117.2f, 118.4f, 119.6f, 120.8f, 122.0f, 123.2f, 124.4f,
                                 125.6f, 126.8f, 128.0f, 129.2f, 130.4f, 131.6f, 132.8f};
// weapon 3
constexpr float atkSpeedWp3[] = {106.0f, 107.2f, 108.4f, 109.6f, 110.8f, 112.0f, 113.2f, 114.4f, 115.6f,
                                 116.8f, 118.0f, 119.2f, 120.4f, 121.6f, 122.8f, 124.0f, 125.2f, 126.4f,
                                 127.6f, 128.8f, 130.0f, 131.2f, 132.4f, 133.6f, 134.8f};
// weapon 4
constexpr float atkSpeedWp4[] = {100.0f, 101.2f, 102.4f, 103.6f, 104.8f, 106.0f, 107.2f, 108.4f, 109.6f,
                                 110.8f, 112.0f, 113.2f, 114.4f, 115.6f, 116.8f, 118.0f, 119.2f, 120.4f,
                                 121.6f, 122.8f, 124.0f, 125.2f, 126.4f, 127.6f, 128.8f};
// weapon 5
constexpr float atkSpeedWp5[] = {102.0f, 103.2f, 104.4f, 105.6f, 106.8f, 108.0f, 109.2f, 110.4f, 111.6f,
                                 112.8f, 114.0f, 115.2f, 116.4f, 117.6f, 118.8f, 120.0f, 121.2f, 122.4f,
                                 123.6f, 124.8f, 126.0f, 127.2f, 128.4f, 129.6f, 130.8f};
// weapon 6
constexpr float atkSpeedWp6[] = {104.0f, 105.2f, 106.4f, 107.6f, 108.8f, 110.0f, 111.2f, 112.4f, 113.6f,
                                 114.8f, 116.0f, 117.2f, 118.4f, 119.6f, 120.8f, 122.0f, 123.2f, 124.4f,
                                 125.6f, 126.8f, 128.0f, 129.2f, 130.4f, 131.6f, 132.8f};
// weapon 7
constexpr float atkSpeedWp7[] = {106.0f, 107.2f, 108.4f, 109.6f, 110.8f, 112.0f, 113.2f, 114.4f, 115.6f,
                                 116.8f, 118.0f, 119.2f, 120.4f, 121.6f, 122.8f, 124.0f, 125.2f, 126.4f,
                                 127.6f, 128.8f, 130.0f, 131.2f, 132.4f, 133.6f, 134.8f};
// weapon 8
constexpr float atkSpeedWp8[] = {100.0f, 101.2f, 102.4f, 103.6f, 104.8f, 106.0f, 107.2f, 108.4f, 109.6f,
                                 110.8f, 112.0f, 113.2f, 114.4f, 115.6f, 116.8f, 118.0f, 119.2f, 120.4f,
                                 121.6f, 122.8f, 124.0f, 125.2f, 126.4f, 127.6f, 128.8f};
// weapon 9
constexpr float atkSpeedWp9[] = {102.0f, 103.2f, 104.4f, 105.6f, 106.8f, 108.0f, 109.2f, 110.4f, 111.6f,
                                 112.8f, 114.0f, 115.2f, 116.4f, 117.6f, 118.8f, 120.0f, 121.2f, 122.4f,
                                 123.6f, 124.8f, 126.0f, 127.2f, 128.4f, 129.6f, 130.8f};
// weapon 10
constexpr float atkSpeedWp10[] = {104.0f, 105.2f, 106.4f, 107.6f, 108.8f, 110.0f, 111.2f, 112.4f, 113.6f,
                                  114.8f, 116.0f, 117.2f, 118.4f, 119.6f, 120.8f, 122.0f, 123.2f, 124.4f,
                                  125.6f, 126.8f, 128.0f, 129.2f, 130.4f, 131.6f, 132.8f};
// The first entries run through 100, 102, 104 and 106 and then start again, so the weapon id
// modulo 4 picks the start: weapon 6 leaves 2, hence 104. Each level adds 1.2 over 25 entries. At
// level 10 weapon 6 reads index 9, which is 104 + 9 * 1.2 = 114.8.
constexpr TableRow<float> atkSpeedWpRows[] = {atkSpeedWp0, atkSpeedWp1, atkSpeedWp2, atkSpeedWp3,
                                              atkSpeedWp4, atkSpeedWp5, atkSpeedWp6, atkSpeedWp7,
                                              atkSpeedWp8, atkSpeedWp9, atkSpeedWp10};

// weapon 0
constexpr float atkSpeedWpShop0[] = {1.0f,   1.012f, 1.024f, 1.036f, 1.048f, 1.06f,  1.072f, 1.084f, 1.096f,
                                     1.108f, 1.12f,  1.132f, 1.144f, 1.156f, 1.168f, 1.18f,  1.192f, 1.204f,
                                     1.216f, 1.228f, 1.24f,  1.252f, 1.264f, 1.276f, 1.288f};
// weapon 1
constexpr float atkSpeedWpShop1[] = {1.02f,  1.032f, 1.044f, 1.056f, 1.068f, 1.08f,  1.092f, 1.104f, 1.116f,
                                     1.128f, 1.14f,  1.152f, 1.164f, 1.176f, 1.188f, 1.2f,   1.212f, 1.224f,
                                     1.236f, 1.248f, 1.26f,  1.272f, 1.284f, 1.296f, 1.308f};
// weapon 2
constexpr float atkSpeedWpShop2[] = {1.04f,  1.052f, 1.064f, 1.076f, 1.088f, 1.1f,   1.112f, 1.124f, 1.136f,
                                     1.148f, 1.16f,  1.172f, 1.184f, 1.196f, 1.208f, 1.22f,  1.232f, 1.244f,
                                     1.256f, 1.268f, 1.28f,  1.292f, 1.304f, 1.316f, 1.328f};
// weapon 3
constexpr float atkSpeedWpShop3[] = {1.06f,  1.072f, 1.084f, 1.096f, 1.108f, 1.12f,  1.132f, 1.144f, 1.156f,
                                     1.168f, 1.18f,  1.192f, 1.204f, 1.216f, 1.228f, 1.24f,  1.252f, 1.264f,
                                     1.276f, 1.288f, 1.3f,   1.312f, 1.324f, 1.336f, 1.348f};
// weapon 4
constexpr float atkSpeedWpShop4[] = {1.0f,   1.012f, 1.024f, 1.036f, 1.048f, 1.06f,  1.072f, 1.084f, 1.096f,
                                     1.108f, 1.12f,  1.132f, 1.144f, 1.156f, 1.168f, 1.18f,  1.192f, 1.204f,
                                     1.216f, 1.228f, 1.24f,  1.252f, 1.264f, 1.276f, 1.288f};
// weapon 5
constexpr float atkSpeedWpShop5[] = {1.02f,  1.032f, 1.044f, 1.056f, 1.068f, 1.08f,  1.092f, 1.104f, 1.116f,
                                     1.128f, 1.14f,  1.152f, 1.164f, 1.176f, 1.188f, 1.2f,   1.212f, 1.224f,
                                     1.236f, 1.248f, 1.26f,  1.272f, 1.284f, 1.296f, 1.308f};
// weapon 6
constexpr float atkSpeedWpShop6[] = {1.04f,  1.052f, 1.064f, 1.076f, 1.088f, 1.1f,   1.112f, 1.124f, 1.136f,
                                     1.148f, 1.16f,  1.172f, 1.184f, 1.196f, 1.208f, 1.22f,  1.232f, 1.244f,
                                     1.256f, 1.268f, 1.28f,  1.292f, 1.304f, 1.316f, 1.328f};
// weapon 7
constexpr float atkSpeedWpShop7[] = {1.06f,  1.072f, 1.084f, 1.096f, 1.108f, 1.12f,  1.132f, 1.144f, 1.156f,
                                     1.168f, 1.18f,  1.192f, 1.204f, 1.216f, 1.228f, 1.24f,  1.252f, 1.264f,
                                     1.276f, 1.288f, 1.3f,   1.312f, 1.324f, 1.336f, 1.348f};
// weapon 8
constexpr float atkSpeedWpShop8[] = {1.0f,   1.012f, 1.024f, 1.036f, 1.048f, 1.06f,  1.072f, 1.084f, 1.096f,
                                     1.108f, 1.12f,  1.132f, 1.144f, 1.156f, 1.168f, 1.18f,  1.192f, 1.204f,
                                     1.216f, 1.228f, 1.24f,  1.252f, 1.264f, 1.276f, 1.288f};
// weapon 9
constexpr float atkSpeedWpShop9[] = {1.02f,  1.032f, 1.044f, 1.056f, 1.068f, 1.08f,  1.092f, 1.104f, 1.116f,
                                     1.128f, 1.14f,  1.152f, 1.164f, 1.176f, 1.188f, 1.2f,   1.212f, 1.224f,
                                     1.236f, 1.248f, 1.26f,  1.272f, 1.284f, 1.296f, 1.308f};
// weapon 10
constexpr float atkSpeedWpShop10[] = {1.04f,  1.052f, 1.064f, 1.076f, 1.088f, 1.1f,   1.112f, 1.124f, 1.136f,
                                      1.148f, 1.16f,  1.172f, 1.184f, 1.196f, 1.208f, 1.22f,  1.232f, 1.244f,
                                      1.256f, 1.268f, 1.28f,  1.292f, 1.304f, 1.316f, 1.328f};
// Each entry is the atkSpeedWp entry at the same place divided by 100: weapon 3 at level 5 has
// 110.8 there and 1.108 here. Nothing in the code ties the two tables together, so a change to a
// weapon's speed has to be made in both to keep that ratio.
constexpr TableRow<float> atkSpeedWpShopRows[] = {atkSpeedWpShop0, atkSpeedWpShop1, atkSpeedWpShop2, atkSpeedWpShop3,
                                                  atkSpeedWpShop4, atkSpeedWpShop5, atkSpeedWpShop6, atkSpeedWpShop7,
                                                  atkSpeedWpShop8, atkSpeedWpShop9, atkSpeedWpShop10};

// weapon 0
constexpr int critchanceWp0[] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
// weapon 1
constexpr int critchanceWp1[] = {3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13, 14, 14, 15};
// weapon 2
constexpr int critchanceWp2[] = {4,  4,  5,  5,  6,  6,  7,  7,  8,  8,  9,  9, 10,
                                 10, 11, 11, 12, 12, 13, 13, 14, 14, 15, 15, 16};
// weapon 3
constexpr int critchanceWp3[] = {4,  4,  5,  5,  6,  6,  7,  7,  8,  8,  9,  9, 10,
                                 10, 11, 11, 12, 12, 13, 13, 14, 14, 15, 15, 16};
// weapon 4
constexpr int critchanceWp4[] = {5,  5,  6,  6,  7,  7,  8,  8,  9,  9,  10, 10, 11,
                                 11, 12, 12, 13, 13, 14, 14, 15, 15, 16, 16, 17};
// weapon 5
constexpr int critchanceWp5[] = {5,  5,  6,  6,  7,  7,  8,  8,  9,  9,  10, 10, 11,
                                 11, 12, 12, 13, 13, 14, 14, 15, 15, 16, 16, 17};
// weapon 6
constexpr int critchanceWp6[] = {6,  6,  7,  7,  8,  8,  9,  9,  10, 10, 11, 11, 12,
                                 12, 13, 13, 14, 14, 15, 15, 16, 16, 17, 17, 18};
// weapon 7
constexpr int critchanceWp7[] = {6,  6,  7,  7,  8,  8,  9,  9,  10, 10, 11, 11, 12,
                                 12, 13, 13, 14, 14, 15, 15, 16, 16, 17, 17, 18};
// weapon 8
constexpr int critchanceWp8[] = {7,  7,  8,  8,  9,  9,  10, 10, 11, 11, 12, 12, 13,
                                 13, 14, 14, 15, 15, 16, 16, 17, 17, 18, 18, 19, 19};
// weapon 9
constexpr int critchanceWp9[] = {7,  7,  8,  8,  9,  9,  10, 10, 11, 11, 12, 12, 13,
                                 13, 14, 14, 15, 15, 16, 16, 17, 17, 18, 18, 19, 19};
// weapon 10
constexpr int critchanceWp10[] = {8,  8,  9,  9,  10, 10, 11, 11, 12, 12, 13, 13, 14,
                                  14, 15, 15, 16, 16, 17, 17, 18, 18, 19, 19, 20, 20};
// For weapons 1 to 10 the chance starts at 3 plus half the weapon id, rounded down, and grows by 1
// every second level. Weapon 7 starts at 3 + 3 = 6, and at level 25 it has gained 24 / 2 = 12,
// which gives 18. Neighbours such as weapons 2 and 3 therefore share the same numbers. Weapon 0's
// row is written out as zeros so that the positions of the others still match their ids.
constexpr TableRow<int> critchanceWpRows[] = {critchanceWp0, critchanceWp1, critchanceWp2, critchanceWp3,
                                              critchanceWp4, critchanceWp5, critchanceWp6, critchanceWp7,
                                              critchanceWp8, critchanceWp9, critchanceWp10};

// weapon 0
constexpr int EffChanceWp0[] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
// weapon 1
constexpr int EffChanceWp1[] = {9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
                                22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33};
// weapon 2
constexpr int EffChanceWp2[] = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22,
                                23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34};
// weapon 3
constexpr int EffChanceWp3[] = {11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23,
                                24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35};
// weapon 4
constexpr int EffChanceWp4[] = {12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24,
                                25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36};
// weapon 5
constexpr int EffChanceWp5[] = {13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25,
                                26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37};
// weapon 6
constexpr int EffChanceWp6[] = {14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26,
                                27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38};
// weapon 7
constexpr int EffChanceWp7[] = {15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27,
                                28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39};
// weapon 8
constexpr int EffChanceWp8[] = {16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28,
                                29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40};
// weapon 9
constexpr int EffChanceWp9[] = {17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29,
                                30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41};
// weapon 10
constexpr int EffChanceWp10[] = {18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30,
                                 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42};
// Apart from weapon 0's zeros, the chance is the weapon id plus the level plus 7. Weapon 4 at
// level 10 gives 4 + 10 + 7 = 21, the entry at index 9 of its row. One weapon id up is thus worth
// exactly as much as one level up.
constexpr TableRow<int> EffChanceWpRows[] = {EffChanceWp0, EffChanceWp1, EffChanceWp2, EffChanceWp3,
                                             EffChanceWp4, EffChanceWp5, EffChanceWp6, EffChanceWp7,
                                             EffChanceWp8, EffChanceWp9, EffChanceWp10};

// gun 0
constexpr int damageGun0[] = {8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36, 38, 40, 42, 44, 46};
// gun 1
constexpr int damageGun1[] = {12, 14, 17, 20, 22, 24, 27, 30, 32, 34, 37, 40, 42, 44, 47, 50, 52, 54, 57, 60};
// gun 2
constexpr int damageGun2[] = {16, 19, 22, 25, 28, 31, 34, 37, 40, 43, 46, 49, 52, 55, 58, 61, 64, 67, 70, 73};
// gun 3
constexpr int damageGun3[] = {20, 24, 27, 30, 34, 38, 41, 44, 48, 52, 55, 58, 62, 66, 69, 72, 76, 80, 83, 86};
// gun 4
constexpr int damageGun4[] = {24, 28, 32, 36, 40, 44, 48, 52, 56, 60, 64, 68, 72, 76, 80, 84, 88, 92, 96, 100};
// gun 5
constexpr int damageGun5[] = {28, 32, 37, 42, 46, 50, 55, 60, 64, 68, 73, 78, 82, 86, 91, 96, 100, 104, 109, 114};
// gun 6
constexpr int damageGun6[] = {32, 37, 42, 47, 52, 57, 62, 67, 72, 77, 82, 87, 92, 97, 102, 107, 112, 117, 122, 127};
// gun 7
constexpr int damageGun7[] = {36, 42, 47, 52, 58, 64, 69, 74, 80, 86, 91, 96, 102, 108, 113, 118, 124, 130, 135, 140};
// gun 8
constexpr int damageGun8[] = {40, 46, 52, 58, 64, 70, 76, 82, 88, 94, 100, 106, 112, 118, 124, 130, 136, 142, 148, 154};
// gun 9
constexpr int damageGun9[] = {44,  50,  57,  64,  70,  76,  83,  90,  96,  102,
                              109, 116, 122, 128, 135, 142, 148, 154, 161, 168};
// Ten guns with 20 levels each. Level 1 damage is 8 for gun 0 and 4 more for each next gun; the
// gain per level is 2 for gun 0 and half a point more for each next one, up to 6.5. Halves go to
// the even number, as in the weapon rows: gun 5 at level 10 is 28 + 9 * 4.5 = 68.5, stored as 68.
constexpr TableRow<int> damageGunRows[] = {damageGun0, damageGun1, damageGun2, damageGun3, damageGun4,
                                           damageGun5, damageGun6, damageGun7, damageGun8, damageGun9};

// gun 0
constexpr int damageGunArena0[] = {25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44};
// gun 1
constexpr int damageGunArena1[] = {29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48};
// gun 2
constexpr int damageGunArena2[] = {33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52};
// gun 3
constexpr int damageGunArena3[] = {37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56};
// gun 4
constexpr int damageGunArena4[] = {41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60};
// gun 5
constexpr int damageGunArena5[] = {45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64};
// gun 6
constexpr int damageGunArena6[] = {49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68};
// gun 7
constexpr int damageGunArena7[] = {53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72};
// gun 8
constexpr int damageGunArena8[] = {57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76};
// First entries are 4 apart, from 25 for gun 0 to 57 for gun 8, and a level adds 1. As with the
// weapons, it is the first number of a row that sets the gun's arena damage: gun 3 counts as 37
// there, whatever level the player has brought it to.
constexpr TableRow<int> damageGunArenaRows[] = {damageGunArena0, damageGunArena1, damageGunArena2,
                                                damageGunArena3, damageGunArena4, damageGunArena5,
                                                damageGunArena6, damageGunArena7, damageGunArena8};

// gun 0
constexpr float atkSpeedGun0[] = {100.0f, 102.5f, 105.0f, 107.5f, 110.0f, 112.5f, 115.0f, 117.5f, 120.0f, 122.5f,
                                  125.0f, 127.5f, 130.0f, 132.5f, 135.0f, 137.5f, 140.0f, 142.5f, 145.0f, 147.5f};
// gun 1
constexpr float atkSpeedGun1[] = {100.0f, 102.5f, 105.0f, 107.5f, 110.0f, 112.5f, 115.0f, 117.5f, 120.0f, 122.5f,
                                  125.0f, 127.5f, 130.0f, 132.5f, 135.0f, 137.5f, 140.0f, 142.5f, 145.0f, 147.5f};
// gun 2
constexpr float atkSpeedGun2[] = {100.0f, 102.5f, 105.0f, 107.5f, 110.0f, 112.5f, 115.0f, 117.5f, 120.0f, 122.5f,
                                  125.0f, 127.5f, 130.0f, 132.5f, 135.0f, 137.5f, 140.0f, 142.5f, 145.0f, 147.5f};
// gun 3
constexpr float atkSpeedGun3[] = {100.0f, 102.5f, 105.0f, 107.5f, 110.0f, 112.5f, 115.0f, 117.5f, 120.0f, 122.5f,
                                  125.0f, 127.5f, 130.0f, 132.5f, 135.0f, 137.5f, 140.0f, 142.5f, 145.0f, 147.5f};
// gun 4
constexpr float atkSpeedGun4[] = {100.0f, 102.5f, 105.0f, 107.5f, 110.0f, 112.5f, 115.0f, 117.5f, 120.0f, 122.5f,
                                  125.0f, 127.5f, 130.0f, 132.5f, 135.0f, 137.5f, 140.0f, 142.5f, 145.0f, 147.5f};
// gun 5
constexpr float atkSpeedGun5[] = {100.0f, 102.5f, 105.0f, 107.5f, 110.0f, 112.5f, 115.0f, 117.5f, 120.0f, 122.5f,
                                  125.0f, 127.5f, 130.0f, 132.5f, 135.0f, 137.5f, 140.0f, 142.5f, 145.0f, 147.5f};
// gun 6
constexpr float atkSpeedGun6[] = {100.0f, 102.5f, 105.0f, 107.5f, 110.0f, 112.5f, 115.0f, 117.5f, 120.0f, 122.5f,
                                  125.0f, 127.5f, 130.0f, 132.5f, 135.0f, 137.5f, 140.0f, 142.5f, 145.0f, 147.5f};
// gun 7
constexpr float atkSpeedGun7[] = {100.0f, 102.5f, 105.0f, 107.5f, 110.0f, 112.5f, 115.0f, 117.5f, 120.0f, 122.5f,
                                  125.0f, 127.5f, 130.0f, 132.5f, 135.0f, 137.5f, 140.0f, 142.5f, 145.0f, 147.5f};
// gun 8
constexpr float atkSpeedGun8[] = {100.0f, 102.5f, 105.0f, 107.5f, 110.0f, 112.5f, 115.0f, 117.5f, 120.0f, 122.5f,
                                  125.0f, 127.5f, 130.0f, 132.5f, 135.0f, 137.5f, 140.0f, 142.5f, 145.0f, 147.5f};
// gun 9
constexpr float atkSpeedGun9[] = {100.0f, 102.5f, 105.0f, 107.5f, 110.0f, 112.5f, 115.0f, 117.5f, 120.0f, 122.5f,
                                  125.0f, 127.5f, 130.0f, 132.5f, 135.0f, 137.5f, 140.0f, 142.5f, 145.0f, 147.5f};
// The rows hold the same 20 numbers, from 100 up by 2.5 a level to 147.5, so the gun id makes no
// difference here and the level alone decides. They are still kept as separate rows, which lets
// one gun be tuned without touching the rest: at level 5 a gun reads index 4, which is 110.
constexpr TableRow<float> atkSpeedGunRows[] = {atkSpeedGun0, atkSpeedGun1, atkSpeedGun2, atkSpeedGun3, atkSpeedGun4,
                                               atkSpeedGun5, atkSpeedGun6, atkSpeedGun7, atkSpeedGun8, atkSpeedGun9};

// gun 0
constexpr float atkSpeedGunShop0[] = {1.5f, 1.55f, 1.6f, 1.65f, 1.7f, 1.75f, 1.8f, 1.85f, 1.9f, 1.95f,
                                      2.0f, 2.05f, 2.1f, 2.15f, 2.2f, 2.25f, 2.3f, 2.35f, 2.4f, 2.45f};
// gun 1
constexpr float atkSpeedGunShop1[] = {1.6f, 1.65f, 1.7f, 1.75f, 1.8f, 1.85f, 1.9f, 1.95f, 2.0f, 2.05f,
                                      2.1f, 2.15f, 2.2f, 2.25f, 2.3f, 2.35f, 2.4f, 2.45f, 2.5f, 2.55f};
// gun 2
constexpr float atkSpeedGunShop2[] = {1.7f, 1.75f, 1.8f, 1.85f, 1.9f, 1.95f, 2.0f, 2.05f, 2.1f, 2.15f,
                                      2.2f, 2.25f, 2.3f, 2.35f, 2.4f, 2.45f, 2.5f, 2.55f, 2.6f, 2.65f};
// gun 3
constexpr float atkSpeedGunShop3[] = {1.5f, 1.55f, 1.6f, 1.65f, 1.7f, 1.75f, 1.8f, 1.85f, 1.9f, 1.95f,
                                      2.0f, 2.05f, 2.1f, 2.15f, 2.2f, 2.25f, 2.3f, 2.35f, 2.4f, 2.45f};
// gun 4
constexpr float atkSpeedGunShop4[] = {1.6f, 1.65f, 1.7f, 1.75f, 1.8f, 1.85f, 1.9f, 1.95f, 2.0f, 2.05f,
                                      2.1f, 2.15f, 2.2f, 2.25f, 2.3f, 2.35f, 2.4f, 2.45f, 2.5f, 2.55f};
// gun 5
constexpr float atkSpeedGunShop5[] = {1.7f, 1.75f, 1.8f, 1.85f, 1.9f, 1.95f, 2.0f, 2.05f, 2.1f, 2.15f,
                                      2.2f, 2.25f, 2.3f, 2.35f, 2.4f, 2.45f, 2.5f, 2.55f, 2.6f, 2.65f};
// gun 6
constexpr float atkSpeedGunShop6[] = {1.5f, 1.55f, 1.6f, 1.65f, 1.7f, 1.75f, 1.8f, 1.85f, 1.9f, 1.95f,
                                      2.0f, 2.05f, 2.1f, 2.15f, 2.2f, 2.25f, 2.3f, 2.35f, 2.4f, 2.45f};
// gun 7
constexpr float atkSpeedGunShop7[] = {1.6f, 1.65f, 1.7f, 1.75f, 1.8f, 1.85f, 1.9f, 1.95f, 2.0f, 2.05f,
                                      2.1f, 2.15f, 2.2f, 2.25f, 2.3f, 2.35f, 2.4f, 2.45f, 2.5f, 2.55f};
// gun 8
constexpr float atkSpeedGunShop8[] = {1.7f, 1.75f, 1.8f, 1.85f, 1.9f, 1.95f, 2.0f, 2.05f, 2.1f, 2.15f,
                                      2.2f, 2.25f, 2.3f, 2.35f, 2.4f, 2.45f, 2.5f, 2.55f, 2.6f, 2.65f};
// gun 9
constexpr float atkSpeedGunShop9[] = {1.5f, 1.55f, 1.6f, 1.65f, 1.7f, 1.75f, 1.8f, 1.85f, 1.9f, 1.95f,
                                      2.0f, 2.05f, 2.1f, 2.15f, 2.2f, 2.25f, 2.3f, 2.35f, 2.4f, 2.45f};
// Unlike the weapons' pair of tables, these numbers are not atkSpeedGun divided by 100. The first
// entry depends on the gun id modulo 3 (1.5, 1.6 or 1.7) and each level adds 0.05. Gun 7 leaves 1,
// so it starts at 1.6 and at level 5 reaches 1.6 + 4 * 0.05 = 1.8, while atkSpeedGun holds 110 at
// that place.
constexpr TableRow<float> atkSpeedGunShopRows[] = {
    atkSpeedGunShop0, atkSpeedGunShop1, atkSpeedGunShop2, atkSpeedGunShop3, atkSpeedGunShop4,
    atkSpeedGunShop5, atkSpeedGunShop6, atkSpeedGunShop7, atkSpeedGunShop8, atkSpeedGunShop9};

// gun 0
constexpr int critchanceGun0[] = {2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6, 7, 7, 7, 8, 8};
// gun 1
constexpr int critchanceGun1[] = {2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6, 7, 7, 7, 8, 8};
// gun 2
constexpr int critchanceGun2[] = {2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6, 7, 7, 7, 8, 8};
// gun 3
constexpr int critchanceGun3[] = {3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6, 7, 7, 7, 8, 8, 8, 9, 9};
// gun 4
constexpr int critchanceGun4[] = {3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6, 7, 7, 7, 8, 8, 8, 9, 9};
// gun 5
constexpr int critchanceGun5[] = {3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6, 7, 7, 7, 8, 8, 8, 9, 9};
// gun 6
constexpr int critchanceGun6[] = {4, 4, 4, 5, 5, 5, 6, 6, 6, 7, 7, 7, 8, 8, 8, 9, 9, 9, 10, 10};
// gun 7
constexpr int critchanceGun7[] = {4, 4, 4, 5, 5, 5, 6, 6, 6, 7, 7, 7, 8, 8, 8, 9, 9, 9, 10, 10};
// gun 8
constexpr int critchanceGun8[] = {4, 4, 4, 5, 5, 5, 6, 6, 6, 7, 7, 7, 8, 8, 8, 9, 9, 9, 10, 10};
// gun 9
constexpr int critchanceGun9[] = {5, 5, 5, 6, 6, 6, 7, 7, 7, 8, 8, 8, 9, 9, 9, 10, 10, 10, 11, 11};
// The start is 2 plus a third of the gun id, rounded down, and every third level adds 1. Gun 7 at
// level 10 has 2 + 2 + 9 / 3 = 7. Guns therefore fall into groups of three with equal rows (0 to
// 2, 3 to 5, 6 to 8), and gun 9 stands alone at 5 to 11.
constexpr TableRow<int> critchanceGunRows[] = {critchanceGun0, critchanceGun1, critchanceGun2, critchanceGun3,
                                               critchanceGun4, critchanceGun5, critchanceGun6, critchanceGun7,
                                               critchanceGun8, critchanceGun9};

// gun 0
constexpr int numberBulletGun0[] = {12, 12, 13, 13, 14, 14, 15, 15, 16, 16, 17, 17, 18, 18, 19, 19, 20, 20, 21, 21};
// gun 1
constexpr int numberBulletGun1[] = {8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13, 14, 14, 15, 15, 16, 16, 17, 17};
// gun 2
constexpr int numberBulletGun2[] = {20, 20, 21, 21, 22, 22, 23, 23, 24, 24, 25, 25, 26, 26, 27, 27, 28, 28, 29, 29};
// gun 3
constexpr int numberBulletGun3[] = {30, 30, 31, 31, 32, 32, 33, 33, 34, 34, 35, 35, 36, 36, 37, 37, 38, 38, 39, 39};
// gun 4
constexpr int numberBulletGun4[] = {40, 40, 41, 41, 42, 42, 43, 43, 44, 44, 45, 45, 46, 46, 47, 47, 48, 48, 49, 49};
// gun 5
constexpr int numberBulletGun5[] = {10, 10, 11, 11, 12, 12, 13, 13, 14, 14, 15, 15, 16, 16, 17, 17, 18, 18, 19, 19};
// gun 6
constexpr int numberBulletGun6[] = {6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13, 14, 14, 15, 15};
// gun 7
constexpr int numberBulletGun7[] = {6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13, 14, 14, 15, 15};
// gun 8
constexpr int numberBulletGun8[] = {16, 16, 17, 17, 18, 18, 19, 19, 20, 20, 21, 21, 22, 22, 23, 23, 24, 24, 25, 25};
// gun 9
constexpr int numberBulletGun9[] = {24, 24, 25, 25, 26, 26, 27, 27, 28, 28, 29, 29, 30, 30, 31, 31, 32, 32, 33, 33};
// Bullet counts don't rise with the gun id: gun 4 has the largest supply, 40 at level 1, while
// guns 6 and 7 have the smallest, 6. What the rows share is the growth, one bullet every second
// level, so each gun ends 9 above its start. Gun 4 at level 7 has 40 + 6 / 2 = 43.
constexpr TableRow<int> numberBulletGunRows[] = {numberBulletGun0, numberBulletGun1, numberBulletGun2, numberBulletGun3,
                                                 numberBulletGun4, numberBulletGun5, numberBulletGun6, numberBulletGun7,
                                                 numberBulletGun8, numberBulletGun9};

// skin 0
constexpr int damageSkin0[] = {3, 6, 9, 12, 15, 18, 21, 24, 27, 30};
// skin 1
constexpr int damageSkin1[] = {5, 8, 11, 14, 17, 20, 23, 26, 29, 32};
// skin 2
constexpr int damageSkin2[] = {7, 10, 13, 16, 19, 22, 25, 28, 31, 34};
// skin 3
constexpr int damageSkin3[] = {9, 12, 15, 18, 21, 24, 27, 30, 33, 36};
// skin 4
constexpr int damageSkin4[] = {11, 14, 17, 20, 23, 26, 29, 32, 35, 38};
// skin 5
constexpr int damageSkin5[] = {13, 16, 19, 22, 25, 28, 31, 34, 37, 40};
// skin 6
constexpr int damageSkin6[] = {15, 18, 21, 24, 27, 30, 33, 36, 39, 42};
// skin 7
constexpr int damageSkin7[] = {17, 20, 23, 26, 29, 32, 35, 38, 41, 44};
// skin 8
constexpr int damageSkin8[] = {19, 22, 25, 28, 31, 34, 37, 40, 43, 46};
// skin 9
constexpr int damageSkin9[] = {21, 24, 27, 30, 33, 36, 39, 42, 45, 48};
// skin 10
constexpr int damageSkin10[] = {23, 26, 29, 32, 35, 38, 41, 44, 47, 50};
// skin 11
constexpr int damageSkin11[] = {25, 28, 31, 34, 37, 40, 43, 46, 49, 52};
// skin 12
constexpr int damageSkin12[] = {27, 30, 33, 36, 39, 42, 45, 48, 51, 54};
// skin 13
constexpr int damageSkin13[] = {29, 32, 35, 38, 41, 44, 47, 50, 53, 56};
// Fourteen skins with 10 levels each, shorter rows than those of weapons and guns. Damage starts
// at 3 plus twice the skin id and gains 3 a level: skin 6 at level 4 gives 3 + 12 + 9 = 24. A
// level of a skin is worth more than the step to the next skin, which adds only 2.
constexpr TableRow<int> damageSkinRows[] = {damageSkin0,  damageSkin1,  damageSkin2,  damageSkin3, damageSkin4,
                                            damageSkin5,  damageSkin6,  damageSkin7,  damageSkin8, damageSkin9,
                                            damageSkin10, damageSkin11, damageSkin12, damageSkin13};

// skin 0
constexpr int damageSkinArena0[] = {10, 12, 14, 16, 18, 20, 22, 24, 26, 28};
// skin 1
constexpr int damageSkinArena1[] = {13, 15, 17, 19, 21, 23, 25, 27, 29, 31};
// skin 2
constexpr int damageSkinArena2[] = {16, 18, 20, 22, 24, 26, 28, 30, 32, 34};
// skin 3
constexpr int damageSkinArena3[] = {19, 21, 23, 25, 27, 29, 31, 33, 35, 37};
// skin 4
constexpr int damageSkinArena4[] = {22, 24, 26, 28, 30, 32, 34, 36, 38, 40};
// skin 5
constexpr int damageSkinArena5[] = {25, 27, 29, 31, 33, 35, 37, 39, 41, 43};
// skin 6
constexpr int damageSkinArena6[] = {28, 30, 32, 34, 36, 38, 40, 42, 44, 46};
// skin 7
constexpr int damageSkinArena7[] = {31, 33, 35, 37, 39, 41, 43, 45, 47, 49};
// skin 8
constexpr int damageSkinArena8[] = {34, 36, 38, 40, 42, 44, 46, 48, 50, 52};
// skin 9
constexpr int damageSkinArena9[] = {37, 39, 41, 43, 45, 47, 49, 51, 53, 55};
// skin 10
constexpr int damageSkinArena10[] = {40, 42, 44, 46, 48, 50, 52, 54, 56, 58};
// skin 11
constexpr int damageSkinArena11[] = {43, 45, 47, 49, 51, 53, 55, 57, 59, 61};
// skin 12
constexpr int damageSkinArena12[] = {46, 48, 50, 52, 54, 56, 58, 60, 62, 64};
// skin 13
constexpr int damageSkinArena13[] = {49, 51, 53, 55, 57, 59, 61, 63, 65, 67};
// Starts at 10 plus three times the skin id and gains 2 a level. With entry 0 taken in the arena,
// the skins there range from 10 for skin 0 to 49 for skin 13, 3 apart, and a skin's level plays no
// part. Skin 6 counts as 10 + 18 = 28.
constexpr TableRow<int> damageSkinArenaRows[] = {
    damageSkinArena0,  damageSkinArena1,  damageSkinArena2,  damageSkinArena3, damageSkinArena4,
    damageSkinArena5,  damageSkinArena6,  damageSkinArena7,  damageSkinArena8, damageSkinArena9,
    damageSkinArena10, damageSkinArena11, damageSkinArena12, damageSkinArena13};

// skin 0
constexpr float hpSkin0[] = {30.0f, 50.0f, 70.0f, 90.0f, 110.0f, 130.0f, 150.0f, 170.0f, 190.0f, 210.0f};
// skin 1
constexpr float hpSkin1[] = {45.0f, 65.0f, 85.0f, 105.0f, 125.0f, 145.0f, 165.0f, 185.0f, 205.0f, 225.0f};
// skin 2
constexpr float hpSkin2[] = {60.0f, 80.0f, 100.0f, 120.0f, 140.0f, 160.0f, 180.0f, 200.0f, 220.0f, 240.0f};
// skin 3
constexpr float hpSkin3[] = {75.0f, 95.0f, 115.0f, 135.0f, 155.0f, 175.0f, 195.0f, 215.0f, 235.0f, 255.0f};
// skin 4
constexpr float hpSkin4[] = {90.0f, 110.0f, 130.0f, 150.0f, 170.0f, 190.0f, 210.0f, 230.0f, 250.0f, 270.0f};
// skin 5
constexpr float hpSkin5[] = {105.0f, 125.0f, 145.0f, 165.0f, 185.0f, 205.0f, 225.0f, 245.0f, 265.0f, 285.0f};
// skin 6
constexpr float hpSkin6[] = {120.0f, 140.0f, 160.0f, 180.0f, 200.0f, 220.0f, 240.0f, 260.0f, 280.0f, 300.0f};
// skin 7
constexpr float hpSkin7[] = {135.0f, 155.0f, 175.0f, 195.0f, 215.0f, 235.0f, 255.0f, 275.0f, 295.0f, 315.0f};
// skin 8
constexpr float hpSkin8[] = {150.0f, 170.0f, 190.0f, 210.0f, 230.0f, 250.0f, 270.0f, 290.0f, 310.0f, 330.0f};
// skin 9
constexpr float hpSkin9[] = {165.0f, 185.0f, 205.0f, 225.0f, 245.0f, 265.0f, 285.0f, 305.0f, 325.0f, 345.0f};
// skin 10
constexpr float hpSkin10[] = {180.0f, 200.0f, 220.0f, 240.0f, 260.0f, 280.0f, 300.0f, 320.0f, 340.0f, 360.0f};
// skin 11
constexpr float hpSkin11[] = {195.0f, 215.0f, 235.0f, 255.0f, 275.0f, 295.0f, 315.0f, 335.0f, 355.0f, 375.0f};
// skin 12
constexpr float hpSkin12[] = {210.0f, 230.0f, 250.0f, 270.0f, 290.0f, 310.0f, 330.0f, 350.0f, 370.0f, 390.0f};
// skin 13
constexpr float hpSkin13[] = {225.0f, 245.0f, 265.0f, 285.0f, 305.0f, 325.0f, 345.0f, 365.0f, 385.0f, 405.0f};
// Health starts at 30 plus 15 times the skin id and gains 20 a level. Skin 5 at level 3 has 30 +
// 75 + 40 = 145. Because the gain is the same for each skin, levels matter most to the low ones:
// skin 0 goes from 30 to 210, seven times its start, while skin 13 goes from 225 to 405, less than
// double.
constexpr TableRow<float> hpSkinRows[] = {hpSkin0, hpSkin1, hpSkin2, hpSkin3,  hpSkin4,  hpSkin5,  hpSkin6,
                                          hpSkin7, hpSkin8, hpSkin9, hpSkin10, hpSkin11, hpSkin12, hpSkin13};

// skin 0
constexpr float hpSkinArena0[] = {60.0f, 70.0f, 80.0f, 90.0f, 100.0f, 110.0f, 120.0f, 130.0f, 140.0f, 150.0f};
// skin 1
constexpr float hpSkinArena1[] = {80.0f, 90.0f, 100.0f, 110.0f, 120.0f, 130.0f, 140.0f, 150.0f, 160.0f, 170.0f};
// skin 2
constexpr float hpSkinArena2[] = {100.0f, 110.0f, 120.0f, 130.0f, 140.0f, 150.0f, 160.0f, 170.0f, 180.0f, 190.0f};
// skin 3
constexpr float hpSkinArena3[] = {120.0f, 130.0f, 140.0f, 150.0f, 160.0f, 170.0f, 180.0f, 190.0f, 200.0f, 210.0f};
// skin 4
constexpr float hpSkinArena4[] = {140.0f, 150.0f, 160.0f, 170.0f, 180.0f, 190.0f, 200.0f, 210.0f, 220.0f, 230.0f};
// skin 5
constexpr float hpSkinArena5[] = {160.0f, 170.0f, 180.0f, 190.0f, 200.0f, 210.0f, 220.0f, 230.0f, 240.0f, 250.0f};
// skin 6
constexpr float hpSkinArena6[] = {180.0f, 190.0f, 200.0f, 210.0f, 220.0f, 230.0f, 240.0f, 250.0f, 260.0f, 270.0f};
// skin 7
constexpr float hpSkinArena7[] = {200.0f, 210.0f, 220.0f, 230.0f, 240.0f, 250.0f, 260.0f, 270.0f, 280.0f, 290.0f};
// skin 8
constexpr float hpSkinArena8[] = {220.0f, 230.0f, 240.0f, 250.0f, 260.0f, 270.0f, 280.0f, 290.0f, 300.0f, 310.0f};
// skin 9
constexpr float hpSkinArena9[] = {240.0f, 250.0f, 260.0f, 270.0f, 280.0f, 290.0f, 300.0f, 310.0f, 320.0f, 330.0f};
// skin 10
constexpr float hpSkinArena10[] = {260.0f, 270.0f, 280.0f, 290.0f, 300.0f, 310.0f, 320.0f, 330.0f, 340.0f, 350.0f};
// skin 11
constexpr float hpSkinArena11[] = {280.0f, 290.0f, 300.0f, 310.0f, 320.0f, 330.0f, 340.0f, 350.0f, 360.0f, 370.0f};
// skin 12
constexpr float hpSkinArena12[] = {300.0f, 310.0f, 320.0f, 330.0f, 340.0f, 350.0f, 360.0f, 370.0f, 380.0f, 390.0f};
// skin 13
constexpr float hpSkinArena13[] = {320.0f, 330.0f, 340.0f, 350.0f, 360.0f, 370.0f, 380.0f, 390.0f, 400.0f, 410.0f};
// Health for the arena starts at 60 plus 20 times the skin id: skin 7 has 60 + 140 = 200. The
// later entries go up by 10 a level, but with entry 0 read whatever the level, the range that
// counts is 60 to 320.
constexpr TableRow<float> hpSkinArenaRows[] = {hpSkinArena0,  hpSkinArena1,  hpSkinArena2,  hpSkinArena3, hpSkinArena4,
                                               hpSkinArena5,  hpSkinArena6,  hpSkinArena7,  hpSkinArena8, hpSkinArena9,
                                               hpSkinArena10, hpSkinArena11, hpSkinArena12, hpSkinArena13};

// skin 0
constexpr int dodgeSkin0[] = {1, 1, 2, 2, 3, 3, 4, 4, 5, 5};
// skin 1
constexpr int dodgeSkin1[] = {1, 1, 2, 2, 3, 3, 4, 4, 5, 5};
// skin 2
constexpr int dodgeSkin2[] = {1, 1, 2, 2, 3, 3, 4, 4, 5, 5};
// skin 3
constexpr int dodgeSkin3[] = {2, 2, 3, 3, 4, 4, 5, 5, 6, 6};
// skin 4
constexpr int dodgeSkin4[] = {2, 2, 3, 3, 4, 4, 5, 5, 6, 6};
// skin 5
constexpr int dodgeSkin5[] = {2, 2, 3, 3, 4, 4, 5, 5, 6, 6};
// skin 6
constexpr int dodgeSkin6[] = {3, 3, 4, 4, 5, 5, 6, 6, 7, 7};
// skin 7
constexpr int dodgeSkin7[] = {3, 3, 4, 4, 5, 5, 6, 6, 7, 7};
// skin 8
constexpr int dodgeSkin8[] = {3, 3, 4, 4, 5, 5, 6, 6, 7, 7};
// skin 9
constexpr int dodgeSkin9[] = {4, 4, 5, 5, 6, 6, 7, 7, 8, 8};
// skin 10
constexpr int dodgeSkin10[] = {4, 4, 5, 5, 6, 6, 7, 7, 8, 8};
// skin 11
constexpr int dodgeSkin11[] = {4, 4, 5, 5, 6, 6, 7, 7, 8, 8};
// skin 12
constexpr int dodgeSkin12[] = {5, 5, 6, 6, 7, 7, 8, 8, 9, 9};
// skin 13
constexpr int dodgeSkin13[] = {5, 5, 6, 6, 7, 7, 8, 8, 9, 9};
// The chance starts at 1 plus a third of the skin id, rounded down, and every second level adds 1.
// Skin 10 at level 7 has 1 + 3 + 6 / 2 = 7. Skins 0 to 2 therefore dodge equally well, as do the
// next groups of three, and skins 12 and 13 share the highest row, 5 to 9.
constexpr TableRow<int> dodgeSkinRows[] = {dodgeSkin0,  dodgeSkin1,  dodgeSkin2,  dodgeSkin3, dodgeSkin4,
                                           dodgeSkin5,  dodgeSkin6,  dodgeSkin7,  dodgeSkin8, dodgeSkin9,
                                           dodgeSkin10, dodgeSkin11, dodgeSkin12, dodgeSkin13};

// skin 0
constexpr int specialSkin0[] = {4, 6, 8, 10, 12, 14, 16, 18, 20, 22};
// skin 1
constexpr int specialSkin1[] = {3, 5, 7, 9, 11, 13, 15, 17, 19, 21};
// skin 2
constexpr int specialSkin2[] = {3, 5, 7, 9, 11, 13, 15, 17, 19, 21};
// skin 3
constexpr int specialSkin3[] = {3, 5, 7, 9, 11, 13, 15, 17, 19, 21};
// skin 4
constexpr int specialSkin4[] = {3, 5, 7, 9, 11, 13, 15, 17, 19, 21};
// skin 5
constexpr int specialSkin5[] = {3, 5, 7, 9, 11, 13, 15, 17, 19, 21};
// skin 6
constexpr int specialSkin6[] = {3, 5, 7, 9, 11, 13, 15, 17, 19, 21};
// skin 7
constexpr int specialSkin7[] = {3, 5, 7, 9, 11, 13, 15, 17, 19, 21};
// skin 8
constexpr int specialSkin8[] = {3, 5, 7, 9, 11, 13, 15, 17, 19, 21};
// skin 9
constexpr int specialSkin9[] = {3, 5, 7, 9, 11, 13, 15, 17, 19, 21};
// skin 10
constexpr int specialSkin10[] = {3, 5, 7, 9, 11, 13, 15, 17, 19, 21};
// skin 11
constexpr int specialSkin11[] = {3, 5, 7, 9, 11, 13, 15, 17, 19, 21};
// skin 12
constexpr int specialSkin12[] = {3, 5, 7, 9, 11, 13, 15, 17, 19, 21};
// skin 13
constexpr int specialSkin13[] = {3, 5, 7, 9, 11, 13, 15, 17, 19, 21};
// Skin 0 holds twice the level plus 2, the other skins twice the level plus 1: at level 4 that is
// 10 against 9. Rows 1 to 13 are equal in number but not in meaning, since the skin decides what
// its number is applied to. Keep them as separate rows, so that tuning one kind of bonus doesn't
// change another.
constexpr TableRow<int> specialSkinRows[] = {specialSkin0,  specialSkin1,  specialSkin2,  specialSkin3, specialSkin4,
                                             specialSkin5,  specialSkin6,  specialSkin7,  specialSkin8, specialSkin9,
                                             specialSkin10, specialSkin11, specialSkin12, specialSkin13};

// slot 0
constexpr float TalentWp0[] = {0.0f, 4.0f, 8.0f, 12.0f, 16.0f, 20.0f};
// slot 1
constexpr float TalentWp1[] = {0.0f, 5.0f, 10.0f, 15.0f, 20.0f, 25.0f};
// slot 2
constexpr float TalentWp2[] = {0.0f, 6.0f, 12.0f, 18.0f, 24.0f, 30.0f};
// slot 3
constexpr float TalentWp3[] = {0.0f, 3.0f, 6.0f, 9.0f, 12.0f, 15.0f};
// slot 4
constexpr float TalentWp4[] = {0.0f, 5.0f, 10.0f, 15.0f, 20.0f, 25.0f};
// slot 5
constexpr float TalentWp5[] = {0.0f, 4.0f, 8.0f, 12.0f, 16.0f, 20.0f};
// slot 6
constexpr float TalentWp6[] = {0.0f, 6.0f, 12.0f, 18.0f, 24.0f, 30.0f};
// slot 7
constexpr float TalentWp7[] = {0.0f, 5.0f, 10.0f, 15.0f, 20.0f, 25.0f};
// The index is the talent level itself, without the minus one used for items, so entry 0 is level
// 0 and gives 0. The six entries cover levels 0 to 5, and each row is a fixed step times the
// level. Slot 3 has the smallest step, 3, and reads 15 at level 5; slots 2 and 6 have the largest,
// 6, and read 30.
constexpr TableRow<float> TalentWpRows[] = {TalentWp0, TalentWp1, TalentWp2, TalentWp3,
                                            TalentWp4, TalentWp5, TalentWp6, TalentWp7};

// slot 0
constexpr float TalentGun0[] = {0.0f, 5.0f, 10.0f, 15.0f, 20.0f, 25.0f};
// slot 1
constexpr float TalentGun1[] = {0.0f, 4.0f, 8.0f, 12.0f, 16.0f, 20.0f};
// slot 2
constexpr float TalentGun2[] = {0.0f, 3.0f, 6.0f, 9.0f, 12.0f, 15.0f};
// slot 3
constexpr float TalentGun3[] = {0.0f, 6.0f, 12.0f, 18.0f, 24.0f, 30.0f};
// slot 4
constexpr float TalentGun4[] = {0.0f, 4.0f, 8.0f, 12.0f, 16.0f, 20.0f};
// slot 5
constexpr float TalentGun5[] = {0.0f, 5.0f, 10.0f, 15.0f, 20.0f, 25.0f};
// slot 6
constexpr float TalentGun6[] = {0.0f, 3.0f, 6.0f, 9.0f, 12.0f, 15.0f};
// slot 7
constexpr float TalentGun7[] = {0.0f, 6.0f, 12.0f, 18.0f, 24.0f, 30.0f};
// Eight slots, as for the weapons, but with steps of their own: 5, 4, 3, 6, 4, 5, 3 and 6 a level
// from slot 0 on. The same slot number thus gives different values in the two tables: slot 2 at
// level 4 is 12 here and 24 in TalentWp.
constexpr TableRow<float> TalentGunRows[] = {TalentGun0, TalentGun1, TalentGun2, TalentGun3,
                                             TalentGun4, TalentGun5, TalentGun6, TalentGun7};

// slot 0
constexpr float TalentDef0[] = {0.0f, 4.0f, 8.0f, 12.0f, 16.0f, 20.0f};
// slot 1
constexpr float TalentDef1[] = {0.0f, 3.0f, 6.0f, 9.0f, 12.0f, 15.0f};
// slot 2
constexpr float TalentDef2[] = {0.0f, 5.0f, 10.0f, 15.0f, 20.0f, 25.0f};
// slot 3
constexpr float TalentDef3[] = {0.0f, 6.0f, 12.0f, 18.0f, 24.0f, 30.0f};
// slot 4
constexpr float TalentDef4[] = {0.0f, 2.0f, 4.0f, 6.0f, 8.0f, 10.0f};
// slot 5
constexpr float TalentDef5[] = {0.0f, 4.0f, 8.0f, 12.0f, 16.0f, 20.0f};
// slot 6
constexpr float TalentDef6[] = {0.0f, 5.0f, 10.0f, 15.0f, 20.0f, 25.0f};
// slot 7
constexpr float TalentDef7[] = {0.0f, 3.0f, 6.0f, 9.0f, 12.0f, 15.0f};
// slot 8
constexpr float TalentDef8[] = {0.0f, 6.0f, 12.0f, 18.0f, 24.0f, 30.0f};
// slot 9
constexpr float TalentDef9[] = {0.0f, 4.0f, 8.0f, 12.0f, 16.0f, 20.0f};
// slot 10
constexpr float TalentDef10[] = {0.0f, 5.0f, 10.0f, 15.0f, 20.0f, 25.0f};
// This table has eleven slots where the weapon and gun talents have eight, so slots 8 to 10 exist
// only here and a loop over slots needs the right count for its table. Level 0 gives 0 in each
// row. The steps lie between 2 a level (slot 4, up to 10) and 6 (slots 3 and 8, up to 30).
constexpr TableRow<float> TalentDefRows[] = {TalentDef0, TalentDef1, TalentDef2, TalentDef3, TalentDef4, TalentDef5,
                                             TalentDef6, TalentDef7, TalentDef8, TalentDef9, TalentDef10};

// sign 0, the power: the share cut from the skills' cooldowns
constexpr float Constellation0[] = {10.0f, 11.5f, 13.0f, 14.5f, 16.0f, 17.5f, 19.0f, 20.5f, 22.0f, 23.5f, 25.0f};
// sign 1, the shield: its health, as a share of the hero's maximum
constexpr float Constellation1[] = {30.0f, 33.0f, 36.0f, 39.0f, 42.0f, 45.0f, 48.0f, 51.0f, 54.0f, 57.0f, 60.0f};
// sign 2, the lion: the attack speed and damage it adds
constexpr float Constellation2[] = {5.0f, 5.5f, 6.0f, 6.5f, 7.0f, 7.5f, 8.0f, 8.5f, 9.0f, 9.5f, 10.0f};
// sign 3, the assassin: how long it fights
constexpr float Constellation3[] = {8.0f, 9.2f, 10.4f, 11.6f, 12.8f, 14.0f, 15.2f, 16.4f, 17.6f, 18.8f, 20.0f};
// Beware of the names: Constellation2 in this list is the row of sign 2, not the table
// Data::Constellation2, which is built from Constellation2Rows below. The rows differ in unit,
// since sign 3's numbers are a duration and the others' are amounts, so a value means nothing
// without its sign. Eleven entries cover sign levels 0 to 10, and level 0 already has an effect:
// sign 1 starts at 30.
constexpr TableRow<float> ConstellationRows[] = {Constellation0, Constellation1, Constellation2, Constellation3};

// sign 0, the power: how long it lasts
constexpr float Constellation20[] = {4.0f, 4.4f, 4.8f, 5.2f, 5.6f, 6.0f, 6.4f, 6.8f, 7.2f, 7.6f, 8.0f};
// sign 1, the shield: how long it stands
constexpr float Constellation21[] = {5.0f, 5.5f, 6.0f, 6.5f, 7.0f, 7.5f, 8.0f, 8.5f, 9.0f, 9.5f, 10.0f};
// sign 2, the lion: how long it lasts
constexpr float Constellation22[] = {3.0f, 3.3f, 3.6f, 3.9f, 4.2f, 4.5f, 4.8f, 5.1f, 5.4f, 5.7f, 6.0f};
// sign 3, the assassin: its strike, as a share of the hero's melee damage
constexpr float Constellation23[] = {60.0f, 66.0f, 72.0f, 78.0f, 84.0f, 90.0f, 96.0f, 102.0f, 108.0f, 114.0f, 120.0f};
// The second number of each sign, in the same sign order as ConstellationRows. Three rows are
// durations and sign 3's is a percentage, the reverse of the first table, where sign 3 holds the
// duration. Each row doubles from level 0 to level 10. The assassin's strike passes the hero's own
// melee damage at level 7, where 60 + 7 * 6 = 102.
constexpr TableRow<float> Constellation2Rows[] = {Constellation20, Constellation21, Constellation22, Constellation23};

// Experience that completes each hero level, from level 1.
constexpr int expPerLevel[] = {
    40,    67,    98,    133,   172,   215,   262,   313,   368,   427,   490,   557,   628,   703,   782,
    865,   952,   1043,  1138,  1237,  1340,  1447,  1558,  1673,  1792,  1915,  2042,  2173,  2308,  2447,
    2590,  2737,  2888,  3043,  3202,  3365,  3532,  3703,  3878,  4057,  4240,  4427,  4618,  4813,  5012,
    5215,  5422,  5633,  5848,  6067,  6290,  6517,  6748,  6983,  7222,  7465,  7712,  7963,  8218,  8477,
    8740,  9007,  9278,  9553,  9832,  10115, 10402, 10693, 10988, 11287, 11590, 11897, 12208, 12523, 12842,
    13165, 13492, 13823, 14158, 14497, 14840, 15187, 15538, 15893, 16252, 16615, 16982, 17353, 17728, 18107,
    18490, 18877, 19268, 19663, 20062, 20465, 20872, 21283, 21698, 22117, 22540, 22967, 23398, 23833, 24272,
    24715, 25162, 25613, 26068, 26527, 26990, 27457, 27928, 28403, 28882, 29365, 29852, 30343, 30838, 31337};

// weapon 0
constexpr std::string_view nameSpriteWeapon0[] = {"weapon0_tier0", "weapon0_tier1", "weapon0_tier2",
                                                  "weapon0_tier3", "weapon0_tier4", "weapon0_tier5"};
// weapon 1
constexpr std::string_view nameSpriteWeapon1[] = {"weapon1_tier0", "weapon1_tier1", "weapon1_tier2", "weapon1_tier3",
                                                  "weapon1_tier4", "weapon1_tier5", "weapon1_tier6"};
// weapon 2
constexpr std::string_view nameSpriteWeapon2[] = {"weapon2_tier0", "weapon2_tier1", "weapon2_tier2", "weapon2_tier3",
                                                  "weapon2_tier4", "weapon2_tier5", "weapon2_tier6"};
// weapon 3
constexpr std::string_view nameSpriteWeapon3[] = {"weapon3_tier0", "weapon3_tier1", "weapon3_tier2", "weapon3_tier3",
                                                  "weapon3_tier4", "weapon3_tier5", "weapon3_tier6"};
// weapon 4
constexpr std::string_view nameSpriteWeapon4[] = {"weapon4_tier0", "weapon4_tier1", "weapon4_tier2", "weapon4_tier3",
                                                  "weapon4_tier4", "weapon4_tier5", "weapon4_tier6"};
// weapon 5
constexpr std::string_view nameSpriteWeapon5[] = {"weapon5_tier0", "weapon5_tier1", "weapon5_tier2", "weapon5_tier3",
                                                  "weapon5_tier4", "weapon5_tier5", "weapon5_tier6"};
// weapon 6
constexpr std::string_view nameSpriteWeapon6[] = {"weapon6_tier0", "weapon6_tier1", "weapon6_tier2", "weapon6_tier3",
                                                  "weapon6_tier4", "weapon6_tier5", "weapon6_tier6"};
// weapon 7
constexpr std::string_view nameSpriteWeapon7[] = {"weapon7_tier0", "weapon7_tier1", "weapon7_tier2", "weapon7_tier3",
                                                  "weapon7_tier4", "weapon7_tier5", "weapon7_tier6"};
// weapon 8
constexpr std::string_view nameSpriteWeapon8[] = {"weapon8_tier0", "weapon8_tier1", "weapon8_tier2", "weapon8_tier3",
                                                  "weapon8_tier4", "weapon8_tier5", "weapon8_tier6"};
// weapon 9
constexpr std::string_view nameSpriteWeapon9[] = {"weapon9_tier0", "weapon9_tier1", "weapon9_tier2", "weapon9_tier3",
                                                  "weapon9_tier4", "weapon9_tier5", "weapon9_tier6"};
// weapon 10
constexpr std::string_view nameSpriteWeapon10[] = {"weapon10_tier0", "weapon10_tier1", "weapon10_tier2",
                                                   "weapon10_tier3", "weapon10_tier4", "weapon10_tier5",
                                                   "weapon10_tier6"};
// Rows differ in length: weapon 0 has six names, tiers 0 to 5, and the others seven, tiers 0 to 6,
// so a tier number that fits one weapon may not fit another. Each name repeats its own position,
// which makes a misplaced entry easy to spot: row 3, entry 2 is weapon3_tier2. The views point at
// string literals, which last as long as the program, so a copied view stays valid.
constexpr TableRow<std::string_view> nameSpriteWeaponRows[] = {
    nameSpriteWeapon0, nameSpriteWeapon1, nameSpriteWeapon2, nameSpriteWeapon3, nameSpriteWeapon4, nameSpriteWeapon5,
    nameSpriteWeapon6, nameSpriteWeapon7, nameSpriteWeapon8, nameSpriteWeapon9, nameSpriteWeapon10};

} // namespace

// The keyword constinit makes the compiler refuse the table unless its value is known at compile
// time. No start-up code has to fill it, so static initialisers in other files can read it
// whatever the order in which files are initialised. The row lists above must stay constant
// expressions for this to hold.
constinit const Table<int> Data::damageWp{damageWpRows};
// From weapon 0 to weapon 10 the arena's first entries grow 2.5 times, 40 to 100, while the normal
// level 1 damage grows 6.2 times, 10 to 62. The choice of weapon therefore weighs less in the
// arena.
constinit const Table<int> Data::damageWpArena{damageWpArenaRows};
// At equal level two weapons are at most 6 points apart, which is what five levels bring: weapon 0
// at level 6 reaches 106, the figure weapon 3 starts with.
constinit const Table<float> Data::atkSpeedWp{atkSpeedWpRows};
// Decimals such as 1.012 have no exact float form, so 100 times an entry here need not equal the
// atkSpeedWp entry to the last bit. Compare the two with a tolerance.
constinit const Table<float> Data::atkSpeedWpShop{atkSpeedWpShopRows};
// At level 1 the chance is 3 for weapon 1 and 8 for weapon 10; at level 25 it is 15 and 20. A zero
// read for weapon 0 is a real entry of the table, not a sign that the read missed.
constinit const Table<int> Data::critchanceWp{critchanceWpRows};
// Weapon 1 at level 1 has the lowest chance above zero, 9 percent, and weapon 10 at level 25 the
// highest, 42 percent, so the table alone never makes an effect certain.
constinit const Table<int> Data::EffChanceWp{EffChanceWpRows};
// Gun ids end at 9 while weapon ids go up to 10, so an id checked against the weapons is not yet a
// valid gun id. At the same id and level a gun hits for less: id 9 at level 1 is 44 here and 57
// for the weapon.
constinit const Table<int> Data::damageGun{damageGunRows};
// Guns stay below weapons in the arena too: id 0 has 25 against 40, and id 8 has 57 against 88.
// The gap widens with the id, as guns go up by 4 and weapons by 6.
constinit const Table<int> Data::damageGunArena{damageGunArenaRows};
// Entries are on the same scale as atkSpeedWp, with 100 as the lowest, but grow faster: 2.5 a
// level against 1.2. At level 20 a gun is at 147.5, past the 134.8 that the fastest weapon reaches
// at level 25.
constinit const Table<float> Data::atkSpeedGun{atkSpeedGunRows};
// The guns' first entries differ here, although their atkSpeedGun rows are equal. Tuning a gun's
// speed in one of the two tables leaves the other as it was, so decide for each whether it should
// follow.
constinit const Table<float> Data::atkSpeedGunShop{atkSpeedGunShopRows};
// Gun 0 has a chance of 2 from level 1, whereas weapon 0 has none at any level. At the top guns
// stay lower: gun 9 ends at 11, weapon 10 at 20.
constinit const Table<int> Data::critchanceGun{critchanceGunRows};
// The smallest entry is 6 and the largest 49, so a gun read at a valid id and level has bullets.
// Keep new entries above zero if that is to stay true.
constinit const Table<int> Data::numberBulletGun{numberBulletGunRows};
// Skin levels run from 1 to 10, read at index 0 to 9. A level that is valid for a weapon or a gun
// can lie outside this table: level 15 would ask for index 14, past the end of the row.
constinit const Table<int> Data::damageSkin{damageSkinRows};
// At entry 0 a skin adds more here than in the normal table, 10 against 3 for skin 0 and 49
// against 29 for skin 13. By level 10 the normal table has passed the arena's fixed number: 30 and
// 56.
constinit const Table<int> Data::damageSkinArena{damageSkinArenaRows};
// Health is kept as a float although the entries are whole numbers, so later percentages can be
// applied without an integer division cutting off the fraction: 15 percent of 145 is 21.75.
constinit const Table<float> Data::hpSkin{hpSkinRows};
// At entry 0 the arena gives skin 0 twice its normal level 1 health, 60 against 30, and skin 13
// less than half as much again, 320 against 225. That narrows the gap between a new skin and a
// late one.
constinit const Table<float> Data::hpSkinArena{hpSkinArenaRows};
// The numbers stay between 1 and 9: skin 0 at level 1 is the lowest, skins 12 and 13 at levels 9
// and 10 the highest. A skin's second level brings no gain here, since growth comes at the odd
// levels from 3 on.
constinit const Table<int> Data::dodgeSkin{dodgeSkinRows};
// Check the skin id before using a value. Reading the wrong skin's row gives no visible sign of
// the mistake, because skins 1 to 13 hold the same numbers: at level 4 each of them gives 9,
// whether it stands for a chance or for a percentage.
constinit const Table<int> Data::specialSkin{specialSkinRows};
// Pass the talent level unchanged. Subtracting one, as for the item tables, would give a level 1
// talent the 0 of entry 0 and ask for index -1 at level 0.
constinit const Table<float> Data::TalentWp{TalentWpRows};
// Slot numbers start again from 0 in each talent table, so a slot has to be kept together with the
// table it belongs to. Slot 0 at level 5 gives 25 here and 20 in both TalentWp and TalentDef.
constinit const Table<float> Data::TalentGun{TalentGunRows};
// The longest of the talent tables. A slot from 8 to 10 is valid only here; slot 8 at level 3
// gives 18, and the weapon and gun tables have no row for it.
constinit const Table<float> Data::TalentDef{TalentDefRows};
// Holds what a sign's special does, or for sign 3 how long it goes on. Sign levels count from 0
// and are used as the index directly: sign 0 at level 5 cuts 10 + 5 * 1.5 = 17.5 from the
// cooldowns.
constinit const Table<float> Data::Constellation{ConstellationRows};
// Read it with the same sign and level as Data::Constellation, because the two numbers describe
// one special. Sign 1 at level 4 is a shield with 42 percent of the hero's health from the first
// table that stands for 7 from this one.
constinit const Table<float> Data::Constellation2{Constellation2Rows};
// This member belongs to GameManager but is defined here, because its rows sit in the unnamed
// namespace above and can't be named from another file. A second definition elsewhere would break
// the link.
constinit const Table<std::string_view> GameManager::nameSpriteWeapon{nameSpriteWeaponRows};
// A single row, not a table, so it takes one index: entry 0 is level 1. The 120 entries follow 2 *
// L * L + 21 * L + 17 for level L, which gives 40 at level 1, 67 at level 2 and 6067 at level 50.
// The step from one level to the next grows by 4 each time (27, 31, 35), a handy check when
// entries are edited or added.
constinit const TableRow<int> GameManager::ExpMaxlevelPlayer{expPerLevel};

} // namespace bg
