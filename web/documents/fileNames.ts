// Suggested download names. The inserted part is used as typed; the download helper replaces
// control characters and the host makes the name safe for the disk.

export function spcCertificateFileName(lot: string): string {
  return `spc_kalite_raporu_${lot || 'parca'}.pdf`;
}

export function quotationFileName(partName: string): string {
  return `teklif_mektubu_${partName}.pdf`;
}

export function faiProtocolFileName(lot: string): string {
  return `fai_muayene_protokolu_${lot || 'lot'}.pdf`;
}

export function spcChartPngName(partName: string): string {
  return `spc_grafigi_${partName}.png`;
}

/** Ra in µm with two decimals, or "profil" when there is no result. */
export function surfaceProfilePngName(raUm: number | null): string {
  return `yuzey_profil_ra_${raUm === null ? 'profil' : raUm.toFixed(2)}.png`;
}

export const toolpathPngName = 'cnc_takim_yolu.png';

/** The ".png" ending is added unless the name already has it (case-sensitive). */
export function withPngEnding(fileName: string): string {
  return fileName.endsWith('.png') ? fileName : `${fileName}.png`;
}
