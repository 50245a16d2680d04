"""The logo, and the icons and glitter that the title menu hangs on its buttons."""
from draw import GOLD, PINK, SKY, WHITE, place, title
from kit import effects, ui
from kit.logo import LOGO_SIZE, logo
from menus.parts import icon_frame, lights
from pipeline.layout import node, sprite, sway, tween

LOOP = effects.LOOP


def rocking(picture, **fields):
    return sprite(picture, keys={"rotation": sway(-7, 7, LOOP), "scale": sway(1, 1.06, LOOP, 2)}, **fields)


def logo_entrance(out):
    scale = 0.78
    out.sheet("marlivendohetu").picture("menu/logo.png", [round(side * scale) for side in LOGO_SIZE], place(logo(), scale=scale))
    keys = {"position": tween((0, (-10, 320)), (34, (-10, -8)), ease="bounceOut"), "rotation": tween((0, -14), (34, 0), ease="backOut")}
    out.layout("res/csb/tolbrasine.csb", sprite("menu/logo.png", keys=keys))
    sparkle, = lights(out, "gfzb_het", "sparkle")
    out.layout("res/csb/gfzb_xiaog.csb", effects.sparkles((440, 200), 7, duration=240, picture=sparkle, at=(165, 70)), duration=240)


def mode_icons(out):
    out.layout("res/csb/chuangguanmoshi.csb", rocking(icon_frame(out, "chuangguan", "medal", 78), at=(0, 8)))
    out.layout("res/csb/changguan_xiaoguo.csb", rocking(icon_frame(out, "chuangguan", "trophy", 78), at=(0, -2)))
    out.layout("res/csb/pkduizhanmoshi.csb", rocking(icon_frame(out, "pkduizhanmoshi_het", "swords", 78), at=(0, 2)))
    out.layout("res/csb/viptexiao.csb", rocking(icon_frame(out, "viptexiao-hetu", "crown", 92)), effects.sparkles((90, 70), 3, pixels=26))


def side_button_glitter(out):
    sparkle, = lights(out, "xuenbaotexiao-het", "sparkle")
    out.layout("res/csb/xuenbaotexiao.csb", effects.sparkles((64, 50), 3, pixels=24, picture=sparkle), duration=LOOP)
    out.layout("res/csb/dailyattendance.csb", effects.sparkles((60, 50), 2, pixels=24, at=(8, 0)), duration=LOOP)
    out.layout("res/csb/chestdiamond.csb", effects.sparkles((56, 44), 4, SKY[0], pixels=24), duration=LOOP)
    out.layout("res/csb/zisebaoxiangjisukuangbiao.csb", effects.rays(280, at=(-10, -16)))


def role_shop_badge(out):
    # The badge swells to 1.1 now and then: even then the word keeps clear of the face and the rim.
    out.picture("UI/pic_g_name.png", (190, 60), title("Runners", 0, 12, 35))
    shine, = lights(out, "mxtongkanzhuans_hetu", "shine")
    out.layout("res/csb/mxtongkanzhuans.csb", effects.shine((220, 70), picture=shine, at=(15, -19)))


def main_button_glitter(out):
    out.layout("res/csb/jinjimoshi_texiao.csb", effects.shine((340, 84), 44, at=(100, -14)))
    sparkle, = lights(out, "shangshengtexiao_hetu", "sparkle")
    out.layout("res/csb/shangshengtexiao.csb", effects.rising((360, 110), 7, WHITE, pixels=20, picture=sparkle, at=(12, 20)), duration=LOOP)


def showcase_marks(out):
    out.sheet("zuanshurano_het").picture("menu/buddies.png", (130, 40), title("Buddies", 0, 8, 24))
    out.layout("res/csb/zuanshurano.csb", sprite("menu/buddies.png", at=(0, 4), keys={"scale": sway(1, 1.05, LOOP)}))
    out.layout("res/csb/huore.csb", rocking(icon_frame(out, "huore_het", "heart", 40), at=(22, -22)))
    sparkle, = lights(out, "renwushenshangde_het", "sparkle")
    out.layout("res/csb/renwushenshangde_xiaog.csb", [effects.sparkles((70, 220), count, duration=200, picture=sparkle, at=at)
                                                      for count, at in ((3, (-120, 60)), (4, (200, -20)))], duration=200)
    glow, mote = lights(out, "huanbandongzhet", "glow", "sparkle")
    out.layout("res/csb/huanbandongz.csb", node(effects.glow_pulse(380, WHITE, 240, picture=glow), opacity=130),
               effects.rising((320, 280), 8, PINK[0], 240, picture=mote), duration=240)


def build(out):
    for part in (logo_entrance, mode_icons, side_button_glitter, role_shop_badge, main_button_glitter, showcase_marks):
        part(out)
