// Values chosen for this installation; every use reads them from here.

/** Developer contact shown in the sidebar and the feedback form, and the feedback mail recipient. */
export const developerContactAddress = 'destek@zorv-meridex.com.tr';

/** Operator name of the default report metadata and the example name in the forms. */
export const defaultOperatorName = 'Mehmet Yılmaz';
