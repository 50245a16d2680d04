"""The roles in a run: the frames of their eight acts, and the table that lists them."""
from cast import rig, speech
from cast.looks import LOOKS
from cast.roster import ROLES
from cast.tables import element, head_picture, name_picture, write_table
from draw import place

FRAME = (150, 160)
FEET = (75, 136)  # on the runner's anchor, 15% up the frame
SCALE = 0.93
SHEETS = ("role/runPlist", "role/runPlist", "role/runxxr", "role/redgirl", "role/dogrun", "role/foxrun")
MIRA = 3


def add_frames(sheet, look, pose_at, names):
    for number, name in enumerate(names):
        sheet.picture(name, FRAME, place(rig.posed(look, pose_at(number / len(names))), scale=SCALE), FEET)
    return names


def acts(out, index):
    """The frame names of run, the four jumps, flight, landing and hurt."""
    role, look = ROLES[index], LOOKS[index]

    def act(pose_at, count):
        names = [f"{role.name.lower()}/{pose_at.__name__}{number}.png" for number in range(count)]
        return add_frames(out.sheet(SHEETS[index]), look, pose_at, names)

    # Mira also runs across the loading scene, which loads her run cycle alone.
    run = (
        add_frames(out.sheet("role/girlRun"), look, rig.run, [f"girlRun{number:02}.png" for number in range(1, 12)])
        if index == MIRA
        else act(rig.run, 10)
    )
    second = act(rig.somersault, 6)
    third = act(rig.backflip, 6) if role.jumps >= 3 else second
    fourth = act(rig.cartwheel, 6) if role.jumps >= 4 else second
    return run, act(rig.leap, 2), second, third, fourth, act(rig.flight, 3), act(rig.landing, 2), act(rig.hurt, 1)


def role_entry(out, index):
    voices = {
        occasion: [f"{key}:{file}" for key, file, _ in speech.lines(index, occasion)] for occasion in speech.OCCASIONS
    }
    actions = [element("action", id=number, frames=names) for number, names in enumerate(acts(out, index))]
    return element("role", *actions, id=index, name=name_picture(index), head=head_picture(index), **voices)


def build(out):
    write_table(
        out, "otherPng/roleconfig.xml", element("roles", *(role_entry(out, index) for index in range(len(ROLES))))
    )
    spare = out.sheet(SHEETS[0])
    add_frames(spare, LOOKS[0], rig.swipe, [f"att{number}.png" for number in range(1, 7)])
    add_frames(spare, LOOKS[0], rig.leap, ["jump01.png", "jump02.png"])
    add_frames(spare, LOOKS[0], rig.leap, ["jump03.png", "jump09.png"])
