#!/usr/bin/python3
"""Writes the demo meet of examples/: a made-up club meet, "Vårstevnet" of
Fjellbygda Hundeklubb.

  demo-pameldinger.vhx         the club's entries file: 150 dogs, teams, Open classes
  demo-pameldinger-oppdatert.vhx  a newer version of it with late entries
  demo-ring2.agr               the other ring's results (made from these two
                               files by make_ring_results, see --help)

Every person, address, club and dog is invented; the e-mail addresses are in
example.no. Nothing random: the same bytes every run. Only the standard
library is used. Run from anywhere:  /usr/bin/python3 examples/make_demo_meet.py
"""

import argparse
import os

HERE = os.path.dirname(os.path.abspath(__file__))

MEET_ID = "27114 Vårstevnet Fjellbygda"

HEADER = ("UTID\tTYPE\tLOP\tHUID\tKLASSE\tDOMMER\tKLASSER\tNAVN\tKALLENAVN\tKJONN\tKATANR\tRASE\tLAGNAVN\tKLUBB\t"
          "FORER\tADRESSE\tPOSTNR\tPOSTSTED\tLAND\tKLUBB2\tEPOST\tX\tY\tZ\t\n")

SIZE_WORDS = ["Liten", "Mellom", "Stor"]
TEAM_CODES = ["AG-LagL", "AG-LagM", "AG-LagS"]  # Small, Medium, Large
JUDGES = {"A": "Ingrid Haugland", "H": "Eivind Strand", "L": "Marit Aasen"}

WOMEN = ["Anne", "Ingrid", "Kari", "Marit", "Hilde", "Silje", "Ida", "Nora", "Ragnhild", "Tone", "Linn", "Guro",
         "Mari", "Eli", "Sigrid", "Trine", "Kristin", "Åse", "Solveig", "Heidi", "Maja", "Tuva", "Vilde", "Randi"]
MEN = ["Ola", "Per", "Knut", "Lars", "Eirik", "Bjørn", "Håkon", "Sindre", "Jon", "Anders", "Geir", "Rune",
       "Tor", "Øyvind", "Magnus", "Sverre", "Arne", "Trond", "Vegard", "Kjetil"]
SURNAMES = ["Bakken", "Haugen", "Lien", "Dahl", "Moen", "Berg", "Strand", "Solheim", "Myhre", "Nygård", "Brekke",
            "Løvås", "Vik", "Aasen", "Sæther", "Fjeld", "Engen", "Rønning", "Tveit", "Holm", "Skogli", "Øvrebø",
            "Ødegård", "Hovland", "Bråten", "Kvam", "Lunde", "Ulvestad"]
STREETS = ["Bjørkeveien", "Granlia", "Furubakken", "Storgata", "Elvebredden", "Kirkebakken", "Lyngveien",
           "Solsikkeveien", "Møllevegen", "Tyttebærstien", "Fjordgata", "Åsveien", "Skogstien", "Hegreveien"]
PLACES = [("9601", "Fjellbygda"), ("9602", "Fjellbygda"), ("9611", "Storvika"), ("9620", "Bjørkelia"),
          ("9631", "Nordmo"), ("9640", "Lerkedal"), ("9655", "Sørbø"), ("9660", "Elvebakk")]
CLUBS = ["Fjellbygda Hundeklubb", "Storvika Brukshundklubb", "Bjørkelia Agilityklubb", "Nordmo HK",
         "Lerkedal Hundesportklubb", "Sørbø og Omegn Hundeklubb"]
KENNELS = ["Fjellrevens", "Bjørkelias", "Nordlysets", "Solvangs", "Trollskogens", "Vindfjellets", "Elvedalens",
           "Lynglias", "Snøfnuggets", "Havgløttens"]
CALL_NAMES = ["Tass", "Luna", "Bella", "Rakel", "Milo", "Frøya", "Balder", "Kira", "Odin", "Tia", "Rex", "Nala",
              "Loke", "Sky", "Bamse", "Tinka", "Zelda", "Fant", "Lotus", "Pila", "Saga", "Vesla", "Trym", "Kaja",
              "Ronja", "Eik", "Tyra", "Birk", "Mira", "Jippi", "Skrue", "Kvikk", "Lyn", "Pjokk", "Sussi", "Rolf"]
EPITHETS = ["Raske", "Glade", "Kvikke", "Lille", "Modige", "Stolte", "Tøffe", "Ville", "Blide", "Sprø"]
BREEDS = [  # (breed, size 0 Small, 1 Medium, 2 Large)
    ("Papillon", 0), ("Jack Russell Terrier", 0), ("Shetland Sheepdog", 0), ("Dvergpinscher", 0),
    ("Pudel, dverg", 0), ("Chihuahua", 0),
    ("Shetland Sheepdog", 1), ("Cocker Spaniel", 1), ("Pyreneisk Gjeterhund", 1), ("Working Kelpie", 1),
    ("Mudi", 1), ("Blandingshund", 1),
    ("Border Collie", 2), ("Australian Shepherd", 2), ("Belgisk Fårehund Malinois", 2), ("Labrador Retriever", 2),
    ("Border Collie", 2), ("Golden Retriever", 2), ("Blandingshund", 2), ("Pudel, stor", 2)]


class Numbers:
    """A small linear congruential generator: the same sequence on every Python."""

    def __init__(self, seed):
        self.state = seed

    def below(self, n):
        self.state = (self.state * 6364136223846793005 + 1442695040888963407) % (1 << 64)
        return (self.state >> 33) % n

    def pick(self, items):
        return items[self.below(len(items))]


def level_code(kind, size, level):
    """kind A or H; level 0..2."""
    prefix = "AG-H-" if kind == "H" else "AG-"
    return "%s%s-%d" % (prefix, SIZE_WORDS[size], level + 1)


def make_dog(numbers, serial, start_no):
    breed, size = numbers.pick(BREEDS)
    woman = numbers.below(3) != 0  # most handlers in the sport are women
    first = numbers.pick(WOMEN if woman else MEN)
    surname = numbers.pick(SURNAMES)
    post_code, post_place = numbers.pick(PLACES)
    call = numbers.pick(CALL_NAMES)
    levels = [0, 0, 0, 1, 1, 2]
    agility = numbers.pick(levels)
    hopp = min(2, max(0, agility + numbers.pick([-1, 0, 0, 0, 1])))
    email = "%s.%s%d@example.no" % (first.lower(), surname.lower(), serial)
    for a, b in (("æ", "ae"), ("ø", "o"), ("å", "aa")):
        email = email.replace(a, b)
    dog = {
        "regNo": "NO%05d/%02d" % (31000 + serial * 37 % 9000, 17 + numbers.below(7)),
        "name": "%s %s %s" % (numbers.pick(KENNELS), numbers.pick(EPITHETS), call),
        "call": call,
        "sex": "Hannhund" if numbers.below(2) else "Tispe",
        "breed": breed,
        "size": size,
        "club": numbers.pick(CLUBS),
        "handler": "%s %s" % (first, surname),
        "address": "%s %d" % (numbers.pick(STREETS), 1 + numbers.below(60)),
        "postCode": post_code,
        "postPlace": post_place,
        "email": email,
        "startNo": start_no,
        "agility": agility,
        "hopp": hopp,
        "classes": [],
    }
    roll = numbers.below(20)
    if roll < 17:
        dog["classes"].append(level_code("A", size, agility))
    if roll >= 3 or not dog["classes"]:
        dog["classes"].append(level_code("H", size, hopp))
    if numbers.below(6) == 0:
        dog["classes"].append("AG-Aapen")
    if numbers.below(7) == 0:
        dog["classes"].append("AG-H-Aapen")
    return dog


def dog_records(dog, classes=None):
    own_codes = "%s,%s" % (level_code("A", dog["size"], dog["agility"]), level_code("H", dog["size"], dog["hopp"]))
    records = []
    for code in classes if classes is not None else dog["classes"]:
        judge = JUDGES["H" if code.startswith("AG-H-") else "A"]
        records.append([MEET_ID, "1", "0", dog["regNo"], code, judge, own_codes, dog["name"], dog["call"],
                        dog["sex"], str(dog["startNo"]), dog["breed"], "", dog["club"], dog["handler"],
                        dog["address"], dog["postCode"], dog["postPlace"], "", "", dog["email"], "0", "0", ""])
    return records


TEAM_NAMES = ["Lynet", "Tordenskrall", "Vinden", "Pilene", "Fjellgeitene", "Rakettene", "Stormkast", "Nordavind",
              "Snøskredet", "Kometene"]


def make_team(numbers, index, size, dogs):
    contact = numbers.pick(dogs)
    return {"teamNo": "LAG%02d" % (index + 1), "code": TEAM_CODES[size],
            "name": "%s %s" % (contact["club"].split()[0], TEAM_NAMES[index]),
            "startNo": 301 + index, "contact": contact["handler"]}


def team_record(team):
    return [MEET_ID, "1", "0", team["teamNo"], team["code"], JUDGES["L"], "", "", "", "", str(team["startNo"]),
            "", team["name"], "", team["contact"], "", "", "", "", "", "", "0", "0", ""]


def entries_bytes(records):
    text = HEADER + "".join("".join(field + "\t" for field in record) + "\n" for record in records)
    return text.encode("cp1252")


def build():
    numbers = Numbers(27114)
    dogs = [make_dog(numbers, serial, serial + 1) for serial in range(150)]
    teams = [make_team(numbers, i, size, dogs) for i, size in enumerate([0, 0, 1, 1, 1, 2, 2, 2, 2])]
    records = [r for dog in dogs for r in dog_records(dog)] + [team_record(t) for t in teams]

    # The newer file: everything as before, then what came in late: new dogs,
    # known dogs in one more class, one more team.
    late_dogs = [make_dog(numbers, serial, serial + 1) for serial in range(150, 158)]
    more = []
    for dog in dogs[10:40:6]:
        extra = [c for c in ("AG-Aapen", "AG-H-Aapen") if c not in dog["classes"]][:1]
        dog["classes"] += extra
        more += dog_records(dog, extra)
    late_team = make_team(numbers, 9, 2, dogs)
    updated = records + more + [r for dog in late_dogs for r in dog_records(dog)] + [team_record(late_team)]
    return records, updated


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", default=HERE, help="folder for the files (default: examples/)")
    out = parser.parse_args().out
    records, updated = build()
    os.makedirs(out, exist_ok=True)
    for name, rows in (("demo-pameldinger.vhx", records), ("demo-pameldinger-oppdatert.vhx", updated)):
        with open(os.path.join(out, name), "wb") as f:
            f.write(entries_bytes(rows))


if __name__ == "__main__":
    main()
