// The ordinary enemy classes, one per `EnemyNumber`. Each takes its data from its rows; the few whose turn differs from
// the plain band rule override Think.
#pragma once

#include "enemies/ordinary_enemy.h"

// Gives each ordinary enemy number a concrete type that can be built for a battle. A constructor
// takes the battle, slot and variant, gets the traits for its own fixed number from
// OrdinaryEnemyTraits, and hands all four to its base, which does the whole setup. The base also
// sets the turn: most classes sit on COrdinaryEnemy, four sit on CTwoTurnEnemy, and seven replace
// Think. No class here adds a field, so an enemy's state lives in the bases.
class CEnemy_00101 final : public COrdinaryEnemy {
public:
    // The number is written 101, without the leading zeros of the class name. A leading zero makes
    // a C++ literal octal, so 00101 would mean 65 and ask for the traits of another number.
    CEnemy_00101(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(101), battle, slot, variant)
    {
    }
};

class CEnemy_00102 final : public COrdinaryEnemy {
public:
    // While the base constructor runs, virtual calls still resolve to the base's own versions. A
    // Think called from there would not reach the override below, so the setup cannot rely on it.
    CEnemy_00102(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(102), battle, slot, variant)
    {
    }
    // Replaces the inherited turn for number 102 alone, while the data still comes from the
    // traits. With override the compiler rejects this line if the base signature changes; without
    // it, the class could quietly fall back to the plain turn.
    void Think() override;
};

// With no Think of its own, this class takes the COrdinaryEnemy turn. What sets 103 apart from 104
// or 105 is therefore the traits, and a change to the base turn reaches all of them at once.
class CEnemy_00103 final : public COrdinaryEnemy {
public:
    CEnemy_00103(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(103), battle, slot, variant)
    {
    }
};

class CEnemy_00104 final : public COrdinaryEnemy {
public:
    CEnemy_00104(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(104), battle, slot, variant)
    {
    }
};

class CEnemy_00105 final : public COrdinaryEnemy {
public:
    // The traits are an argument of the base constructor, so they are worked out before any part
    // of the enemy exists. OrdinaryEnemyTraits can therefore depend on the number only, not on the
    // slot or the variant.
    CEnemy_00105(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(105), battle, slot, variant)
    {
    }
};

class CEnemy_00106 final : public COrdinaryEnemy {
public:
    CEnemy_00106(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(106), battle, slot, variant)
    {
    }
};

// The class is final, so a special form of this enemy cannot be made by deriving from it.
// Differences between forms have to come through the variant argument or through a separate number
// with a class of its own.
class CEnemy_00107 final : public COrdinaryEnemy {
public:
    CEnemy_00107(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(107), battle, slot, variant)
    {
    }
};

class CEnemy_00108 final : public COrdinaryEnemy {
public:
    // Here a number copied with its zeros would not even compile, since 8 is not an octal digit.
    // With 107 the same slip would compile and silently mean 71.
    CEnemy_00108(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(108), battle, slot, variant)
    {
    }
};

class CEnemy_00109 final : public COrdinaryEnemy {
public:
    CEnemy_00109(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(109), battle, slot, variant)
    {
    }
};

class CEnemy_00110 final : public COrdinaryEnemy {
public:
    // Slot and variant are both plain int, so swapping them at a call compiles without complaint:
    // (battle, 4, 1) and (battle, 1, 4) are both accepted. Keep the order battle, slot, variant,
    // here and in the base call.
    CEnemy_00110(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(110), battle, slot, variant)
    {
    }
};

class CEnemy_00111 final : public COrdinaryEnemy {
public:
    CEnemy_00111(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(111), battle, slot, variant)
    {
    }
};

// Declaring this constructor removes the implicit default one. An enemy of this class cannot be
// made empty and filled in later; the battle, slot and variant must be known when it is built.
class CEnemy_00112 final : public COrdinaryEnemy {
public:
    CEnemy_00112(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(112), battle, slot, variant)
    {
    }
};

class CEnemy_00113 final : public COrdinaryEnemy {
public:
    CEnemy_00113(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(113), battle, slot, variant)
    {
    }
};

class CEnemy_00114 final : public COrdinaryEnemy {
public:
    // The battle pointer goes to the base as it came. This class neither keeps a copy of its own
    // nor deletes it, so the lifetime of the battle is not managed here.
    CEnemy_00114(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(114), battle, slot, variant)
    {
    }
};

class CEnemy_00115 final : public COrdinaryEnemy {
public:
    CEnemy_00115(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(115), battle, slot, variant)
    {
    }
};

// The numbers jump from 115 to 140. Code that walks over enemy numbers cannot count on a class for
// every value, as 116 to 139 have none here.
class CEnemy_00140 final : public COrdinaryEnemy {
public:
    CEnemy_00140(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(140), battle, slot, variant)
    {
    }
};

class CEnemy_00141 final : public COrdinaryEnemy {
public:
    CEnemy_00141(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(141), battle, slot, variant)
    {
    }
};

class CEnemy_00142 final : public COrdinaryEnemy {
public:
    // The body is empty because the base call is all there is to do. Anything added to it would
    // run after the base setup is complete, and so could read or adjust what the traits have
    // already filled in.
    CEnemy_00142(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(142), battle, slot, variant)
    {
    }
};

class CEnemy_00143 final : public COrdinaryEnemy {
public:
    CEnemy_00143(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(143), battle, slot, variant)
    {
    }
};

// The first of the four classes built on CTwoTurnEnemy instead of COrdinaryEnemy. It still gets
// its traits by number like the others, so the choice of base is what separates it from 143.
class CEnemy_00144 final : public CTwoTurnEnemy {
public:
    // The base named in this constructor must be the same as in the class line. Moving an enemy
    // from one base to the other means changing both places, and the compiler rejects a class
    // where only one was changed.
    CEnemy_00144(CBattle* battle, int slot, int variant)
        : CTwoTurnEnemy(OrdinaryEnemyTraits(144), battle, slot, variant)
    {
    }
};

// Shares its base with 144, so a change to CTwoTurnEnemy touches both, and also 234 and 235
// further down. A change meant for this enemy alone belongs in its traits or in an override here.
class CEnemy_00145 final : public CTwoTurnEnemy {
public:
    CEnemy_00145(CBattle* battle, int slot, int variant)
        : CTwoTurnEnemy(OrdinaryEnemyTraits(145), battle, slot, variant)
    {
    }
};

// Back on COrdinaryEnemy after the pair above. Numbers 146 to 149 have no class here; from 140 on,
// each new run of numbers starts at a multiple of ten.
class CEnemy_00150 final : public COrdinaryEnemy {
public:
    CEnemy_00150(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(150), battle, slot, variant)
    {
    }
};

class CEnemy_00151 final : public COrdinaryEnemy {
public:
    CEnemy_00151(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(151), battle, slot, variant)
    {
    }
};

class CEnemy_00152 final : public COrdinaryEnemy {
public:
    // Every constructor in this list has the same parameters, a battle pointer and two ints. Code
    // that creates enemies can therefore treat the classes alike and vary only the type; an extra
    // parameter here would break that.
    CEnemy_00152(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(152), battle, slot, variant)
    {
    }
};

class CEnemy_00153 final : public COrdinaryEnemy {
public:
    CEnemy_00153(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(153), battle, slot, variant)
    {
    }
};

class CEnemy_00160 final : public COrdinaryEnemy {
public:
    // Nothing ties the literal to the class name. If 161 were written here, the class would still
    // build, and an enemy created as 160 would carry the traits of 161. Check both when copying a
    // class.
    CEnemy_00160(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(160), battle, slot, variant)
    {
    }
};

class CEnemy_00161 final : public COrdinaryEnemy {
public:
    CEnemy_00161(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(161), battle, slot, variant)
    {
    }
};

class CEnemy_00162 final : public COrdinaryEnemy {
public:
    CEnemy_00162(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(162), battle, slot, variant)
    {
    }
};

// The type adds no data to its base, so it serves to fix the number and the turn. Two enemies of
// this class in one battle differ only by the arguments they were built with and by what happens
// to them later.
class CEnemy_00163 final : public COrdinaryEnemy {
public:
    CEnemy_00163(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(163), battle, slot, variant)
    {
    }
};

class CEnemy_00164 final : public COrdinaryEnemy {
public:
    CEnemy_00164(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(164), battle, slot, variant)
    {
    }
};

// Starts the run 170 to 176, after a gap from 165 to 169. An enemy added within a run needs its
// own class and its own traits, since the class alone carries no data.
class CEnemy_00170 final : public COrdinaryEnemy {
public:
    CEnemy_00170(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(170), battle, slot, variant)
    {
    }
};

class CEnemy_00171 final : public COrdinaryEnemy {
public:
    CEnemy_00171(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(171), battle, slot, variant)
    {
    }
};

class CEnemy_00172 final : public COrdinaryEnemy {
public:
    CEnemy_00172(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(172), battle, slot, variant)
    {
    }
};

class CEnemy_00173 final : public COrdinaryEnemy {
public:
    // If getting the traits were to throw, the base constructor would not start and no enemy would
    // exist. There is no half-built state for the caller to undo.
    CEnemy_00173(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(173), battle, slot, variant)
    {
    }
};

class CEnemy_00174 final : public COrdinaryEnemy {
public:
    CEnemy_00174(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(174), battle, slot, variant)
    {
    }
};

class CEnemy_00175 final : public COrdinaryEnemy {
public:
    CEnemy_00175(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(175), battle, slot, variant)
    {
    }
};

class CEnemy_00176 final : public COrdinaryEnemy {
public:
    CEnemy_00176(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(176), battle, slot, variant)
    {
    }
};

// Starts the run 180 to 185; 177 to 179 are not used here. The class name pads the number to five
// digits, which keeps the names in numeric order when they are sorted as text.
class CEnemy_00180 final : public COrdinaryEnemy {
public:
    CEnemy_00180(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(180), battle, slot, variant)
    {
    }
};

class CEnemy_00181 final : public COrdinaryEnemy {
public:
    CEnemy_00181(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(181), battle, slot, variant)
    {
    }
};

class CEnemy_00182 final : public COrdinaryEnemy {
public:
    CEnemy_00182(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(182), battle, slot, variant)
    {
    }
};

class CEnemy_00183 final : public COrdinaryEnemy {
public:
    // The variant is passed on without a range check or any change, so whatever limits it has must
    // be kept by the caller or by the base.
    CEnemy_00183(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(183), battle, slot, variant)
    {
    }
};

class CEnemy_00184 final : public COrdinaryEnemy {
public:
    CEnemy_00184(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(184), battle, slot, variant)
    {
    }
};

class CEnemy_00185 final : public COrdinaryEnemy {
public:
    CEnemy_00185(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(185), battle, slot, variant)
    {
    }
};

// Starts the run 190 to 195. The plain base turn applies to the whole run, so different behaviour
// among these six has to come from their traits or variants.
class CEnemy_00190 final : public COrdinaryEnemy {
public:
    CEnemy_00190(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(190), battle, slot, variant)
    {
    }
};

class CEnemy_00191 final : public COrdinaryEnemy {
public:
    CEnemy_00191(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(191), battle, slot, variant)
    {
    }
};

class CEnemy_00192 final : public COrdinaryEnemy {
public:
    CEnemy_00192(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(192), battle, slot, variant)
    {
    }
};

class CEnemy_00193 final : public COrdinaryEnemy {
public:
    // The slot is fixed through the base at construction and is not looked at here. This class has
    // no rule about which slots it may stand in.
    CEnemy_00193(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(193), battle, slot, variant)
    {
    }
};

class CEnemy_00194 final : public COrdinaryEnemy {
public:
    CEnemy_00194(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(194), battle, slot, variant)
    {
    }
};

class CEnemy_00195 final : public COrdinaryEnemy {
public:
    CEnemy_00195(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(195), battle, slot, variant)
    {
    }
};

// Starts the run 200 to 208, where only 201 has a turn of its own. The zeros matter here too:
// 00200 would be read as octal and mean 128.
class CEnemy_00200 final : public COrdinaryEnemy {
public:
    CEnemy_00200(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(200), battle, slot, variant)
    {
    }
};

class CEnemy_00201 final : public COrdinaryEnemy {
public:
    CEnemy_00201(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(201), battle, slot, variant)
    {
    }
    // Declared under public, so it can also be called on the concrete type and not only through a
    // base. The base version does not run by itself once this one exists; whatever the plain turn
    // does must be called or repeated in the definition.
    void Think() override;
};

class CEnemy_00202 final : public COrdinaryEnemy {
public:
    CEnemy_00202(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(202), battle, slot, variant)
    {
    }
};

// Follows the plain turn again. The override in 201 has no effect on its neighbours, because each
// class derives directly from the base and not from another enemy.
class CEnemy_00203 final : public COrdinaryEnemy {
public:
    CEnemy_00203(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(203), battle, slot, variant)
    {
    }
};

class CEnemy_00204 final : public COrdinaryEnemy {
public:
    CEnemy_00204(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(204), battle, slot, variant)
    {
    }
};

class CEnemy_00205 final : public COrdinaryEnemy {
public:
    CEnemy_00205(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(205), battle, slot, variant)
    {
    }
};

class CEnemy_00206 final : public COrdinaryEnemy {
public:
    CEnemy_00206(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(206), battle, slot, variant)
    {
    }
};

class CEnemy_00207 final : public COrdinaryEnemy {
public:
    CEnemy_00207(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(207), battle, slot, variant)
    {
    }
};

class CEnemy_00208 final : public COrdinaryEnemy {
public:
    CEnemy_00208(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(208), battle, slot, variant)
    {
    }
};

// Starts the run 210 to 214, leaving out 209. Taking a class away has the same effect as such a
// gap, so any code that names the type must be changed along with it.
class CEnemy_00210 final : public COrdinaryEnemy {
public:
    CEnemy_00210(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(210), battle, slot, variant)
    {
    }
};

class CEnemy_00211 final : public COrdinaryEnemy {
public:
    CEnemy_00211(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(211), battle, slot, variant)
    {
    }
};

class CEnemy_00212 final : public COrdinaryEnemy {
public:
    CEnemy_00212(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(212), battle, slot, variant)
    {
    }
};

class CEnemy_00213 final : public COrdinaryEnemy {
public:
    // All three arguments are needed at each call, as none has a default. An enemy without special
    // variants must still be given a value for it.
    CEnemy_00213(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(213), battle, slot, variant)
    {
    }
};

class CEnemy_00214 final : public COrdinaryEnemy {
public:
    CEnemy_00214(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(214), battle, slot, variant)
    {
    }
};

// Starts the run 220 to 223, which is followed by a gap up to 230. All four use the plain turn.
class CEnemy_00220 final : public COrdinaryEnemy {
public:
    CEnemy_00220(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(220), battle, slot, variant)
    {
    }
};

class CEnemy_00221 final : public COrdinaryEnemy {
public:
    CEnemy_00221(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(221), battle, slot, variant)
    {
    }
};

class CEnemy_00222 final : public COrdinaryEnemy {
public:
    CEnemy_00222(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(222), battle, slot, variant)
    {
    }
};

class CEnemy_00223 final : public COrdinaryEnemy {
public:
    CEnemy_00223(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(223), battle, slot, variant)
    {
    }
};

// Starts the run 230 to 237, the only one besides 140 to 145 that mixes the two bases: 234 and 235
// are on CTwoTurnEnemy, the other six on COrdinaryEnemy.
class CEnemy_00230 final : public COrdinaryEnemy {
public:
    CEnemy_00230(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(230), battle, slot, variant)
    {
    }
};

class CEnemy_00231 final : public COrdinaryEnemy {
public:
    CEnemy_00231(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(231), battle, slot, variant)
    {
    }
};

class CEnemy_00232 final : public COrdinaryEnemy {
public:
    CEnemy_00232(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(232), battle, slot, variant)
    {
    }
};

class CEnemy_00233 final : public COrdinaryEnemy {
public:
    CEnemy_00233(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(233), battle, slot, variant)
    {
    }
};

// Takes its turn from CTwoTurnEnemy, as 144 does, with no override of its own. Copying this class
// for a new plain enemy would bring that base along, so start from a neighbour such as 233
// instead.
class CEnemy_00234 final : public CTwoTurnEnemy {
public:
    CEnemy_00234(CBattle* battle, int slot, int variant)
        : CTwoTurnEnemy(OrdinaryEnemyTraits(234), battle, slot, variant)
    {
    }
};

class CEnemy_00235 final : public CTwoTurnEnemy {
public:
    // The traits go to CTwoTurnEnemy in the same place as they go to COrdinaryEnemy elsewhere. The
    // number therefore has no influence on which base is used; that is settled by the class alone.
    CEnemy_00235(CBattle* battle, int slot, int variant)
        : CTwoTurnEnemy(OrdinaryEnemyTraits(235), battle, slot, variant)
    {
    }
};

// Returns to the plain base, although it stands next to the pair above. The base has to be read
// from each class, as it cannot be told from the number.
class CEnemy_00236 final : public COrdinaryEnemy {
public:
    CEnemy_00236(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(236), battle, slot, variant)
    {
    }
};

class CEnemy_00237 final : public COrdinaryEnemy {
public:
    CEnemy_00237(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(237), battle, slot, variant)
    {
    }
};

// Starts the run 240 to 245, after 238 and 239 are skipped.
class CEnemy_00240 final : public COrdinaryEnemy {
public:
    CEnemy_00240(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(240), battle, slot, variant)
    {
    }
};

class CEnemy_00241 final : public COrdinaryEnemy {
public:
    CEnemy_00241(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(241), battle, slot, variant)
    {
    }
};

class CEnemy_00242 final : public COrdinaryEnemy {
public:
    CEnemy_00242(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(242), battle, slot, variant)
    {
    }
};

class CEnemy_00243 final : public COrdinaryEnemy {
public:
    CEnemy_00243(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(243), battle, slot, variant)
    {
    }
};

class CEnemy_00244 final : public COrdinaryEnemy {
public:
    CEnemy_00244(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(244), battle, slot, variant)
    {
    }
};

class CEnemy_00245 final : public COrdinaryEnemy {
public:
    CEnemy_00245(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(245), battle, slot, variant)
    {
    }
};

// Starts the run 250 to 254. To give one of these a special turn, declare Think in its class and
// define it once; the constructor and the traits call can stay as they are.
class CEnemy_00250 final : public COrdinaryEnemy {
public:
    CEnemy_00250(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(250), battle, slot, variant)
    {
    }
};

class CEnemy_00251 final : public COrdinaryEnemy {
public:
    CEnemy_00251(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(251), battle, slot, variant)
    {
    }
};

class CEnemy_00252 final : public COrdinaryEnemy {
public:
    CEnemy_00252(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(252), battle, slot, variant)
    {
    }
};

class CEnemy_00253 final : public COrdinaryEnemy {
public:
    CEnemy_00253(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(253), battle, slot, variant)
    {
    }
};

class CEnemy_00254 final : public COrdinaryEnemy {
public:
    CEnemy_00254(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(254), battle, slot, variant)
    {
    }
};

// Starts the longest unbroken stretch, 260 to 274, since 270 follows 269 directly. Every class in
// it uses the plain turn.
class CEnemy_00260 final : public COrdinaryEnemy {
public:
    CEnemy_00260(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(260), battle, slot, variant)
    {
    }
};

class CEnemy_00261 final : public COrdinaryEnemy {
public:
    CEnemy_00261(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(261), battle, slot, variant)
    {
    }
};

class CEnemy_00262 final : public COrdinaryEnemy {
public:
    CEnemy_00262(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(262), battle, slot, variant)
    {
    }
};

class CEnemy_00263 final : public COrdinaryEnemy {
public:
    CEnemy_00263(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(263), battle, slot, variant)
    {
    }
};

class CEnemy_00264 final : public COrdinaryEnemy {
public:
    CEnemy_00264(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(264), battle, slot, variant)
    {
    }
};

class CEnemy_00265 final : public COrdinaryEnemy {
public:
    CEnemy_00265(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(265), battle, slot, variant)
    {
    }
};

class CEnemy_00266 final : public COrdinaryEnemy {
public:
    CEnemy_00266(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(266), battle, slot, variant)
    {
    }
};

class CEnemy_00267 final : public COrdinaryEnemy {
public:
    CEnemy_00267(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(267), battle, slot, variant)
    {
    }
};

class CEnemy_00268 final : public COrdinaryEnemy {
public:
    // As with 108, the digit 8 would stop a zero-padded number from compiling. In 267 the padded
    // form would pass and mean 183.
    CEnemy_00268(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(268), battle, slot, variant)
    {
    }
};

class CEnemy_00269 final : public COrdinaryEnemy {
public:
    CEnemy_00269(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(269), battle, slot, variant)
    {
    }
};

class CEnemy_00270 final : public COrdinaryEnemy {
public:
    CEnemy_00270(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(270), battle, slot, variant)
    {
    }
};

class CEnemy_00271 final : public COrdinaryEnemy {
public:
    CEnemy_00271(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(271), battle, slot, variant)
    {
    }
};

class CEnemy_00272 final : public COrdinaryEnemy {
public:
    CEnemy_00272(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(272), battle, slot, variant)
    {
    }
};

class CEnemy_00273 final : public COrdinaryEnemy {
public:
    CEnemy_00273(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(273), battle, slot, variant)
    {
    }
};

class CEnemy_00274 final : public COrdinaryEnemy {
public:
    CEnemy_00274(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(274), battle, slot, variant)
    {
    }
};

// Starts the short run 280 to 282, with unused numbers on both sides: 275 to 279 before it and 283
// to 289 after it.
class CEnemy_00280 final : public COrdinaryEnemy {
public:
    CEnemy_00280(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(280), battle, slot, variant)
    {
    }
};

class CEnemy_00281 final : public COrdinaryEnemy {
public:
    CEnemy_00281(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(281), battle, slot, variant)
    {
    }
};

class CEnemy_00282 final : public COrdinaryEnemy {
public:
    CEnemy_00282(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(282), battle, slot, variant)
    {
    }
};

// Starts the run from 290 to 306, which crosses into the 300s without a gap. Five of the seven
// Think overrides are in it.
class CEnemy_00290 final : public COrdinaryEnemy {
public:
    CEnemy_00290(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(290), battle, slot, variant)
    {
    }
};

class CEnemy_00291 final : public COrdinaryEnemy {
public:
    CEnemy_00291(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(291), battle, slot, variant)
    {
    }
    // Only the declaration stands here, so the program needs exactly one definition of this
    // function outside the class. Without one the class still compiles, but a program that creates
    // this enemy fails to link.
    void Think() override;
};

class CEnemy_00292 final : public COrdinaryEnemy {
public:
    CEnemy_00292(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(292), battle, slot, variant)
    {
    }
};

class CEnemy_00293 final : public COrdinaryEnemy {
public:
    CEnemy_00293(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(293), battle, slot, variant)
    {
    }
};

class CEnemy_00294 final : public COrdinaryEnemy {
public:
    CEnemy_00294(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(294), battle, slot, variant)
    {
    }
};

class CEnemy_00295 final : public COrdinaryEnemy {
public:
    CEnemy_00295(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(295), battle, slot, variant)
    {
    }
};

class CEnemy_00296 final : public COrdinaryEnemy {
public:
    CEnemy_00296(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(296), battle, slot, variant)
    {
    }
};

class CEnemy_00297 final : public COrdinaryEnemy {
public:
    CEnemy_00297(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(297), battle, slot, variant)
    {
    }
};

class CEnemy_00298 final : public COrdinaryEnemy {
public:
    CEnemy_00298(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(298), battle, slot, variant)
    {
    }
};

class CEnemy_00299 final : public COrdinaryEnemy {
public:
    CEnemy_00299(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(299), battle, slot, variant)
    {
    }
};

// Continues straight from 299 and keeps the plain turn, as 301 does. The overrides start again at
// 302.
class CEnemy_00300 final : public COrdinaryEnemy {
public:
    CEnemy_00300(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(300), battle, slot, variant)
    {
    }
};

class CEnemy_00301 final : public COrdinaryEnemy {
public:
    CEnemy_00301(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(301), battle, slot, variant)
    {
    }
};

class CEnemy_00302 final : public COrdinaryEnemy {
public:
    CEnemy_00302(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(302), battle, slot, variant)
    {
    }
    // The first of three overrides in a row. Each belongs to its own class, so a change to this
    // turn does not carry over to 303 or 304, even if they should behave alike.
    void Think() override;
};

class CEnemy_00303 final : public COrdinaryEnemy {
public:
    CEnemy_00303(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(303), battle, slot, variant)
    {
    }
    // Called through a base pointer or reference, this version is chosen by the actual type of the
    // enemy, so the caller needs no test for number 303.
    void Think() override;
};

class CEnemy_00304 final : public COrdinaryEnemy {
public:
    CEnemy_00304(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(304), battle, slot, variant)
    {
    }
    // Takes no arguments and returns nothing. The turn has to work from the state of the enemy and
    // its battle, and leave its outcome there as well.
    void Think() override;
};

// Has no override, though the classes on either side do. Its turn is the plain one, so it should
// not be taken as part of a group with 304 and 306.
class CEnemy_00305 final : public COrdinaryEnemy {
public:
    CEnemy_00305(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(305), battle, slot, variant)
    {
    }
};

class CEnemy_00306 final : public COrdinaryEnemy {
public:
    CEnemy_00306(CBattle* battle, int slot, int variant)
        : COrdinaryEnemy(OrdinaryEnemyTraits(306), battle, slot, variant)
    {
    }
    // Number 306 is the last of the seven that replace the turn. A change to the Think of
    // COrdinaryEnemy reaches these seven only where their definitions call it.
    void Think() override;
};
