/*
 * Supplies the texture paths that the loading scenes request one by one. Progress totals come from
 * the list sizes, so names can be added or removed without changing a count elsewhere. Each list
 * needs at least one name, because a loading takes the front of its queue without testing for an
 * empty one.
 */
#include "Loading/LoadConf.h"

// Sheets need a .plist of the same path beside the picture, as the loader swaps the extension:
// "number/num_1.png" leads to "number/num_1.plist". These stay cached between menus and runs.
void LoadConf::Init()
{
    // clang-format off
    m_menuSheets = {
        "marlivendohetu.png", "box_andstart.png", "dogdogblack.png", "front_girl.png", "huanbandongzhet.png",
        "kaibaoxiangtexiao_het.png", "part_pang.png", "part_dorvanis.png", "pkduizhanmoshi_het.png",
        "pet/petAllPlist.png", "renwushenshangde_het.png", "shangshengtexiao_hetu.png", "Rank/rank_award_ui.png",
        "Rank/rank_pics.png", "part_pelv.png", "pet/eggallGreenandRed.png", "Rank/qgds_ui_enter.png",
        "pet/petAllFacePlist.png", "bluefoxgril.png", "mxtongkanzhuans_hetu.png", "texiao/huangsetexiao.png",
        "res/SignIn.png", "gfzb_het.png", "spe_greenlight.png", "number/buy_num.png", "number/num_1.png",
        "number/num_2.png", "number/num_3.png", "number/num_4.png", "dragon.png", "pet_tavrilalala.png",
        "res/effect/yiqichangceng.png", "kaishiyouxitexiao_shangbhet.png", "kaishiyouxitexiao_xibuhet.png",
        "kaishianniuhet.png", "viptexiao-hetu.png", "xuenbaotexiao-het.png", "chuangguan.png", "zuanshurano_het.png",
        "huore_het.png",
    };
    // Plain pictures with no frame list. They are dropped from the cache and loaded again on each
    // way into the menus, so a sheet placed here would never have its frames added.
    m_menuPictures = {
        "UI/pic_diamond_18.png", "UI/pic_diamond_16.png", "toolsTitle.png", "equ/yaundian.png",
        "Rank/tianti_bg/btn_duizhan_inner.png", "Rank/tianti_bg/pic_tianti_list_bg.png", "toolsFloor.png",
        "Rank/tianti_bg/pic_tianti_info_bg.png", "Rank/tianti_bg/pic_quanguo_bg.png",
        "Rank/tianti_bg/pic_award_bg532.png", "TitleSceneBg.png", "10.png", "Rank/tianti_bg/pic_tianti_bg.png",
        "UI/cloudbg.png", "car/car_1_1.png", "car/car_2_1.png", "car/car_3.png", "toolsInfoBox.png", "UI/pic_vip1.png",
        "UI/pic_vip2.png", "UI/pic_vip3.png", "UI/pic_gold1.png", "28.png", "3_3.png", "hudun.png", "UI/xb_box.png",
        "UI/pic_gold3.png",
    };
    // Added to the frame cache beside the menu sheets when a run is loaded. The .plist rule holds
    // here too.
    m_runSheets = {
        "huixie_hetu.png", "gogogogo.png", "car/penyan.png", "protect_new.png", "eat.png", "bigLoad.png",
        "resultUI/gameoverProp.png", "resultUI/deadProp.png", "hinderPlist.png", "plist/flyCoin.png",
        "flyEffect/eBlast.png", "flyEffect/eat_effect.png", "protect.png", "petRun.png", "role/runPlist.png",
        "role/runxxr.png", "role/redgirl.png", "role/girlRun.png", "role/dogrun.png", "role/foxrun.png",
        "role/zjPlist.png", "role/allmonster.png", "obe_green.png", "obs_yellow.png", "roleFlyEffect.png",
        "roleFlyEffect_line.png", "role/jiaosejingneng-het.png", "role/jienengtexiao_het.png",
        "pet/petAllActionRun.png",
    };
    // clang-format on
}
